#pragma once

namespace stelvane {

/// What the battle items change on the player's side: the Stelvane's spells, speed, shield and ultimate
/// charge. The item system reaches the Stelvane only through this, so the items work with any unit that
/// offers these, and none at all when no Stelvane is in the battle.
class ItemEffectTarget {
 public:
  virtual ~ItemEffectTarget() = default;
  virtual void AddPrimaryMagicPropertiesBuff() = 0;
  virtual void RemovePrimaryMagicPropertiesBuff() = 0;
  virtual void AddSecondaryMagicPropertiesBuff() = 0;
  virtual void RemoveSecondaryMagicPropertiesBuff() = 0;
  virtual void AddPrimaryMagicDamageBuff() = 0;
  virtual void RemovePrimaryMagicDamageBuff() = 0;
  virtual void AddSecondaryMagicDamageBuff() = 0;
  virtual void RemoveSecondaryMagicDamageBuff() = 0;
  virtual void AddUltimateSkillDamageBuff() = 0;
  virtual void RemoveUltimateSkillDamageBuff() = 0;
  virtual void SlowDownSpeed(float multiplier) = 0;
  virtual void ResetSpeed() = 0;
  virtual void ActiveShield() = 0;
  virtual void InactiveShield() = 0;
  virtual void ChargeUltimateSkill(float chargeRate) = 0;
};

}  // namespace stelvane
