#pragma once

#include <optional>

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

class MinionScaleHandler;

/// A minion that swells at fixed intervals, stays large for a while and shrinks back. Size buffs from items
/// and hits keep applying on top.
class SizeFluctuation final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnEnableBehavior() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

 private:
  Routine Cycle();
  /// Eases the origin scale towards `target` for `seconds`, by `rate` of the gap per second, then sets it.
  Routine EaseTo(float target, float seconds, float rate);
  void Stop();

  Injected<engine::FrameClock> _clock;
  float _scaleInterval = 5;
  float _scaleDuration = 5;
  float _scaleFactor = 1.2f;
  MinionScaleHandler* _scaleHandler = nullptr;
  float _rememberedScale = 1;
  std::optional<RoutineId> _routine;
};

}  // namespace stelvane
