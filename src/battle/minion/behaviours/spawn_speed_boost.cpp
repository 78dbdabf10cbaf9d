#include "battle/minion/behaviours/spawn_speed_boost.hpp"

#include "battle/minion/minion.hpp"
#include "engine/scene/fields.hpp"

namespace stelvane {

void SpawnSpeedBoost::Describe(engine::Fields& fields) {
  fields.Value("boostDuration", _boostDuration);
  fields.Value("speedRate", _speedRate);
}

void SpawnSpeedBoost::OnEnableBehavior() {
  Stop();
  _routine = StartRoutine(Boost(), "SpawnSpeedBoost");
}

void SpawnSpeedBoost::OnDisableBehavior() {
  Stop();
  // Taken back whether or not the boost still ran: the next spawn starts the speed rate afresh anyway.
  _minion->ResetSpeedRate(-_speedRate);
}

void SpawnSpeedBoost::Stop() {
  if (_routine) StopRoutine(*_routine);
  _routine.reset();
}

Routine SpawnSpeedBoost::Boost() {
  _minion->ApplySpeedRate(_speedRate, true);
  co_await Seconds(_boostDuration);
  _minion->ResetSpeedRate(-_speedRate);
}

}  // namespace stelvane
