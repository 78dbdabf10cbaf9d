#include "spells/behaviour/targets_in_range.hpp"

#include <algorithm>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/battle_layers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void TargetsInRange::Collect(engine::ContactSystem& contacts, glm::vec2 centre, float radius) {
  _targets.clear();
  _found.clear();
  contacts.OverlapCircle(centre, radius, engine::LayerBit(BattleLayers::Enemy), _found, MaxColliders);
  ListFound();
}

void TargetsInRange::CollectBox(engine::ContactSystem& contacts, glm::vec2 centre, glm::vec2 size) {
  _targets.clear();
  _found.clear();
  contacts.OverlapBox(centre, size, 0.0f, engine::LayerBit(BattleLayers::Enemy), _found, MaxColliders);
  ListFound();
}

void TargetsInRange::ListFound() {
  for (engine::Collider* collider : _found) Add(collider->GetGameObject().GetComponent<AttackableTarget>());
  _found.clear();
}

bool TargetsInRange::Add(AttackableTarget* target) {
  if (!target) return false;
  if (!target->IsInGroup(AttackableGroup::Enemy) && !target->IsInGroup(AttackableGroup::All)) return false;
  if (Contains(target)) return false;
  _targets.emplace_back(target);
  return true;
}

void TargetsInRange::Remove(const AttackableTarget* target) {
  std::erase_if(_targets, [target](const engine::Ref<AttackableTarget>& ref) { return !ref || ref.Get() == target; });
}

bool TargetsInRange::Contains(const AttackableTarget* target) const {
  return std::any_of(_targets.begin(), _targets.end(),
                     [target](const engine::Ref<AttackableTarget>& ref) { return ref && ref.Get() == target; });
}

void TargetsInRange::Attack(double damage, const std::function<void(glm::vec3 position)>& onHit) {
  AttackEach(damage, [&onHit](AttackableTarget*, glm::vec3 position) {
    if (onHit) onHit(position);
    return true;
  });
}

void TargetsInRange::AttackEach(double damage,
                                const std::function<bool(AttackableTarget* alive, glm::vec3 position)>& onHit) {
  // A hit may kill, and a kill may change the list (a killed minion is taken off it, a burst kills more, the
  // Stelvane's death empties it): walk a copy and ask the list before each hit.
  const std::vector<engine::Ref<AttackableTarget>> snapshot = _targets;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (!*it || !Contains(it->Get())) continue;
    AttackableTarget& target = **it;
    const glm::vec3 position = target.GetTransform().Position();
    target.BeAttacked(damage);
    // A kill sends the minion back to its pool, which ends the life this reference names.
    if (onHit && !onHit(*it ? it->Get() : nullptr, position)) break;
  }
  std::erase_if(_targets, [](const engine::Ref<AttackableTarget>& ref) { return !ref; });
}

}  // namespace stelvane
