/*
 * Turns a trigger contact into a hit: the group rule decides, then the target hears the damage
 * before this attacker's own listeners do.
 */
#include "battle/combat/attacker.hpp"

#include "battle/combat/attackable_target.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"

namespace stelvane {

bool Attacker::Attack(AttackableTarget* target) {
  if (!target || !CanHit(_group, target->Group())) return false;
  target->BeAttacked(_damage);
  _onAttacked.Invoke();
  return true;
}

void Attacker::OnTriggerEnter(engine::Collider& other) {
  // An object without a target gives null, which Attack turns down.
  Attack(other.GetGameObject().GetComponent<AttackableTarget>());
}

void Attacker::Describe(engine::Fields& fields) {
  fields.Value("group", _group);
  fields.Value("damage", _damage);
}

}  // namespace stelvane
