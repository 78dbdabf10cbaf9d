#pragma once

#include "battle/item/item_effect_target.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class GamePlaySystem;
class Stelvane;

/// The items' way to the battle's Stelvane, which the battle controller makes only once the game has started:
/// each call finds the unit of the moment and does nothing while there is none.
class StelvaneItemEffects final : public ItemEffectTarget {
 public:
  void AddPrimaryMagicPropertiesBuff() override;
  void RemovePrimaryMagicPropertiesBuff() override;
  void AddSecondaryMagicPropertiesBuff() override;
  void RemoveSecondaryMagicPropertiesBuff() override;
  void AddPrimaryMagicDamageBuff() override;
  void RemovePrimaryMagicDamageBuff() override;
  void AddSecondaryMagicDamageBuff() override;
  void RemoveSecondaryMagicDamageBuff() override;
  void AddUltimateSkillDamageBuff() override;
  void RemoveUltimateSkillDamageBuff() override;
  void SlowDownSpeed(float multiplier) override;
  void ResetSpeed() override;
  void ActiveShield() override;
  void InactiveShield() override;
  void ChargeUltimateSkill(float chargeRate) override;

 private:
  Stelvane* Unit() const;

  Injected<GamePlaySystem> _gamePlaySystem;
};

}  // namespace stelvane
