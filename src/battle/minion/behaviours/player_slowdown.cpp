/*
 * Puts a slowing debuff on the player when it comes within reach of this minion and lifts it when
 * it goes out of reach or the minion leaves play. The flag records whether this minion has applied
 * it, so the calls are made on crossings only.
 */
#include "battle/minion/behaviours/player_slowdown.hpp"

#include <glm/geometric.hpp>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

namespace {
// Gives null both when there is no player unit and when its object has no Stelvane component.
Stelvane* StelvaneOf(GamePlaySystem& play) {
  PlayerUnit* unit = play.Stelvane();
  return unit ? unit->UnitTransform().GetGameObject().GetComponent<Stelvane>() : nullptr;
}
}  // namespace

void PlayerSlowdown::Describe(engine::Fields& fields) {
  fields.Value("slowdownRadius", _slowdownRadius);
  fields.Value("slowdownPercentage", _slowdownPercentage);
}

void PlayerSlowdown::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _scaleHandler = &minion.ScaleHandler();
}

void PlayerSlowdown::OnUpdate() {
  Stelvane* stelvane = StelvaneOf(*_gamePlaySystem);
  if (!stelvane) return;
  const float radius = _slowdownRadius * _scaleHandler->CurrentScale();
  const bool near = glm::distance(stelvane->GetTransform().Position(), GetTransform().Position()) < radius;
  if (near && !_slowing) {
    _slowing = true;
    // Passes the share of speed that is left: a slowdown of 0.2 gives 0.8.
    stelvane->AddDebuff(StelvaneDebuffType::MinionSlow, 1 - _slowdownPercentage);
  } else if (!near && _slowing) {
    _slowing = false;
    stelvane->RemoveDebuff(StelvaneDebuffType::MinionSlow);
  }
}

void PlayerSlowdown::OnDisableBehavior() {
  // A minion that is not slowing must not lift a debuff that another one applied.
  if (!_slowing) return;
  _slowing = false;
  if (Stelvane* stelvane = StelvaneOf(*_gamePlaySystem)) stelvane->RemoveDebuff(StelvaneDebuffType::MinionSlow);
}

}  // namespace stelvane
