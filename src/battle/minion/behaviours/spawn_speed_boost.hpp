#pragma once

#include <optional>

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

/// A minion that rushes in: faster, with the speed-up mark, for its first seconds in play.
class SpawnSpeedBoost final : public BaseMinionBehavior {
 public:
  void OnEnableBehavior() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

 private:
  Routine Boost();
  void Stop();

  float _boostDuration = 3;
  float _speedRate = 0.2f;
  std::optional<RoutineId> _routine;
};

}  // namespace stelvane
