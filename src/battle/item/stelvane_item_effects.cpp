/*
 * Passes each item effect on to the Stelvane that the game play system holds at that moment. Unit
 * looks it up afresh on every call, so no pointer is kept here that could outlive the unit.
 */
#include "battle/item/stelvane_item_effects.hpp"

#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/stelvane/stelvane.hpp"

namespace stelvane {

// The cast gives null both when there is no unit and when the unit is of another type, so one
// check in each caller covers both.
Stelvane* StelvaneItemEffects::Unit() const { return dynamic_cast<Stelvane*>(_gamePlaySystem->Stelvane()); }

// Fits only operations without arguments; the two that take a float are written out below.
#define STELVANE_FORWARD(Operation)                 \
  void StelvaneItemEffects::Operation() {           \
    if (Stelvane* unit = Unit()) unit->Operation(); \
  }
STELVANE_FORWARD(AddPrimaryMagicPropertiesBuff)
STELVANE_FORWARD(RemovePrimaryMagicPropertiesBuff)
STELVANE_FORWARD(AddSecondaryMagicPropertiesBuff)
STELVANE_FORWARD(RemoveSecondaryMagicPropertiesBuff)
STELVANE_FORWARD(AddPrimaryMagicDamageBuff)
STELVANE_FORWARD(RemovePrimaryMagicDamageBuff)
STELVANE_FORWARD(AddSecondaryMagicDamageBuff)
STELVANE_FORWARD(RemoveSecondaryMagicDamageBuff)
STELVANE_FORWARD(AddUltimateSkillDamageBuff)
STELVANE_FORWARD(RemoveUltimateSkillDamageBuff)
STELVANE_FORWARD(ResetSpeed)
STELVANE_FORWARD(ActiveShield)
STELVANE_FORWARD(InactiveShield)
#undef STELVANE_FORWARD

void StelvaneItemEffects::SlowDownSpeed(float multiplier) {
  if (Stelvane* unit = Unit()) unit->SlowDownSpeed(multiplier);
}

void StelvaneItemEffects::ChargeUltimateSkill(float chargeRate) {
  if (Stelvane* unit = Unit()) unit->ChargeUltimateSkill(chargeRate);
}

}  // namespace stelvane
