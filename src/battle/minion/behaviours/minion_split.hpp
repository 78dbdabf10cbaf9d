#pragma once

#include <cstdint>
#include <optional>

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class MinionController;

/// A minion that releases smaller, faster copies of itself every interval of game time while it lives.
class MinionSplit final : public BaseMinionBehavior {
 public:
  void OnEnableBehavior() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

 private:
  Routine Split();
  void Stop();

  Injected<MinionController> _minionController;
  std::int32_t _numberOfMinions = 3;
  float _spawnInterval = 5;
  float _hpRate = 0.02f;
  std::optional<RoutineId> _routine;
};

}  // namespace stelvane
