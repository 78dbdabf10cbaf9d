/*
 * Hands the minion the player's position as its move target while the player is within the radius.
 */
#include "battle/minion/behaviours/player_seeker.hpp"

#include <glm/geometric.hpp>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/minion/minion.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void PlayerSeeker::Describe(engine::Fields& fields) { fields.Value("seekRadius", _seekRadius); }

void PlayerSeeker::OnUpdate() {
  PlayerUnit* stelvane = _gamePlaySystem->Stelvane();
  const glm::vec3 target = stelvane ? stelvane->UnitTransform().Position() : glm::vec3(0);
  if (stelvane && glm::distance(target, CachedTransform->Position()) < _seekRadius) {
    _minion->SetMoveTargetPosition(target);
  } else {
    // Clearing the target lets Minion::Moving fall back to the minion's own velocity, also when
    // there is no player.
    _minion->SetMoveTargetPosition(std::nullopt);
  }
}

}  // namespace stelvane
