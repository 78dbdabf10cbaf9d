#pragma once

#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/primary_magic_base.hpp"
#include "spells/laser_beam/laser_beam_setting.hpp"

namespace engine {
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class LaserBeam;
class ResSystem;

/// Primary spell 4: one beam, made under the spell at its first shot and kept, that stands up from the
/// Stelvane and moves with it. Each attack interval finds it out and switches it on for the level's duration;
/// one still on is left alone. A stop switches the beam's object off where it is, a revive on again. The
/// properties buff keeps it on for almost three seconds; the damage buff doubles the damage and changes its
/// look at once.
class LaserBeamMagic final : public PrimaryMagicBase {
 public:
  static constexpr float DamageDurationBuff = 2.99f;

  void Fire() override;
  float GetAttackInterval() const override { return _attackInterval; }
  void ResetState() override;
  void RestorativeRelease() override;

  void AddPropertiesBuff() override;
  void RemovePropertiesBuff() override;
  void AddDamageBuff() override;
  void RemoveDamageBuff() override;

  double Attack() const { return _damage.Current(); }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  float DamageDuration() const { return _damageDuration; }
  float DamageFrequency() const { return _damageFrequency; }
  /// The beam, once the first shot has made it.
  LaserBeam* Beam() const;
  LaserBeamSetting BuildSetting() const;

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  void Refresh();
  bool IsTemplateAtHand() const;
  LaserBeam* CreateBeam();

  std::string _template = "GamePlay/Magic/LaserBeam.prefab";

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _attackInterval = 0;
  float _damageDuration = 0;
  float _sourceDamageDuration = 0;
  float _damageFrequency = 0;
  engine::Ref<LaserBeam> _laserBeam;
};

}  // namespace stelvane
