#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

#include <functional>

namespace stelvane {

/// The scene object on which plain systems, which have none of their own, run their routines.
class RoutineHost final : public engine::Component {
 public:
  /// Runs `action` once, in the first frame in which `condition` holds.
  RoutineId CallUntil(std::function<bool()> condition, std::function<void()> action);
  /// Runs `action` after `seconds` of game time.
  RoutineId DelayedCall(float seconds, std::function<void()> action);
  RoutineId Run(Routine routine, std::string name = {}) { return StartRoutine(std::move(routine), std::move(name)); }
};

}  // namespace stelvane
