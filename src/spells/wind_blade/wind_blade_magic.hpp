#pragma once

#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/bound_projectile_pool.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/primary_magic_base.hpp"
#include "spells/wind_blade/wind_blade.hpp"

namespace engine {
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Primary spell 3: every attack interval one wind blade leaves the Stelvane straight up, scaled by the
/// level's bullet size, and cuts through every enemy on its way at the level's rhythm. The properties buff
/// makes new blades half a unit larger; the damage buff doubles the damage and gives them their stormier look.
class WindBladeMagic final : public PrimaryMagicBase {
 public:
  static constexpr const char* PoolId = "WindBladePool";
  static constexpr std::size_t PoolInitialSize = 20;
  static constexpr float SizeAddBuff = 0.5f;

  void Fire() override;
  float GetAttackInterval() const override { return _attackInterval; }

  void AddPropertiesBuff() override { _size = _sourceSize + SizeAddBuff; }
  void RemovePropertiesBuff() override { _size = _sourceSize; }
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  float Size() const { return _size; }
  float DamageFrequency() const { return _damageFrequency; }
  WindBlade::WindBladePool* Pool() const { return _pool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);

  std::string _windBladeTemplate = "GamePlay/Magic/WindBlade.prefab";
  engine::Ref<engine::GameObject> _parentTf;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _attackInterval = 0;
  float _size = 1;
  float _sourceSize = 1;
  float _damageFrequency = 0;
  float _speed = 0;
  BoundProjectilePool<WindBlade> _pool;
};

}  // namespace stelvane
