/*
 * Answers each hit of more than zero damage with a SizeGrowByHitting buff on the minion's scale
 * handler, 0.001 by default.
 */
#include "battle/minion/behaviours/grow_on_hit.hpp"

#include "battle/minion/minion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "engine/scene/fields.hpp"

namespace stelvane {

void GrowOnHit::Describe(engine::Fields& fields) { fields.Value("scaleIncreasePerHit", _scaleIncreasePerHit); }

void GrowOnHit::OnTakeDamage(double damage) {
  if (damage > 0) _minion->ScaleHandler().AddBuff(MinionBuffType::SizeGrowByHitting, _scaleIncreasePerHit);
}

}  // namespace stelvane
