/*
 * Passes hits on to listeners and exposes the group to templates; no hit points are kept here.
 */
#include "battle/combat/attackable_target.hpp"

#include "engine/scene/fields.hpp"

namespace stelvane {

void AttackableTarget::BeAttacked(double damage) {
  if (damage > 0) _onBeingAttacked.Invoke(damage);
}

void AttackableTarget::Describe(engine::Fields& fields) { fields.Value("group", _group); }

}  // namespace stelvane
