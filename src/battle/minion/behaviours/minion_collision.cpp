/*
 * Reverses the sideways movement of a minion that enters this one's trigger.
 * Minion::OnTriggerEnter forwards the contact here, and ChangeDirection reflects the other minion
 * about a horizontal normal, which leaves its vertical speed as it was.
 */
#include "battle/minion/behaviours/minion_collision.hpp"

#include "battle/minion/behaviours/nearby_minions.hpp"
#include "battle/minion/minion.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MinionCollision::OnMinionTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.GetGameObject();
  if (object.Tag() != NearbyMinions::MinionTag) return;
  Minion* minion = object.GetComponent<Minion>();
  if (!minion) return;
  minion->ChangeDirection(CachedTransform->Position().x < 0 ? glm::vec2(1, 0) : glm::vec2(-1, 0));
}

}  // namespace stelvane
