/*
 * Speeds the minion up and pushes it sideways when the player comes within a horizontal distance,
 * and undoes both when that distance is reached again. The flag makes each change happen once per
 * crossing, not every frame.
 */
#include "battle/minion/behaviours/player_evasion.hpp"

#include <cmath>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/minion/minion.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void PlayerEvasion::Describe(engine::Fields& fields) {
  fields.Value("evasionDistance", _evasionDistance);
  fields.Value("evasionSpeedBoost", _evasionSpeedBoost);
}

void PlayerEvasion::OnUpdate() {
  PlayerUnit* stelvane = _gamePlaySystem->Stelvane();
  if (!stelvane) return;
  const float dx = stelvane->UnitTransform().Position().x - CachedTransform->Position().x;
  if (std::abs(dx) < _evasionDistance && !_boostApplied) {
    _boostApplied = true;
    // Must come before AddSpeed, because it rebuilds the velocity from the spawn course and would
    // wipe out the sideways push.
    _minion->ApplySpeedRate(_evasionSpeedBoost, false);
    _minion->AddSpeed(dx > 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0));
  } else if (std::abs(dx) >= _evasionDistance && _boostApplied) {
    _boostApplied = false;
    _minion->ResetSpeedRate(-_evasionSpeedBoost);
  }
}

void PlayerEvasion::OnDisableBehavior() {
  _boostApplied = false;
  _minion->ResetSpeedRate(-_evasionSpeedBoost);
}

}  // namespace stelvane
