/*
 * Turns a circle query into a list of distinct minions, reusing its two buffers between searches.
 */
#include "battle/minion/behaviours/nearby_minions.hpp"

#include <algorithm>

#include "battle/combat/battle_layers.hpp"
#include "battle/minion/minion.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

std::size_t NearbyMinions::Find(engine::ContactSystem& contacts, glm::vec2 centre, float radius) {
  _colliders.clear();
  _minions.clear();
  // The limit counts colliders before the filtering below: of 10 returned, 2 without the tag and 2
  // sharing one minion leave 7 minions.
  contacts.OverlapCircle(centre, radius, engine::LayerBit(BattleLayers::Enemy), _colliders, MaxColliders);
  for (engine::Collider* collider : _colliders) {
    engine::GameObject& object = collider->GetGameObject();
    if (object.Tag() != MinionTag) continue;
    Minion* minion = object.GetComponent<Minion>();
    if (!minion || std::ranges::find(_minions, minion) != _minions.end()) continue;
    _minions.push_back(minion);
  }
  _colliders.clear();
  return _minions.size();
}

}  // namespace stelvane
