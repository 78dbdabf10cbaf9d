#pragma once

#include <cstdint>
#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/bound_projectile_pool.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/primary_magic_base.hpp"
#include "spells/ice_spike/ice_spike.hpp"

namespace engine {
class GameObject;
class Instantiator;
class Log;
class Random;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Primary spell 2: every attack interval one ice spike leaves the Stelvane in a random direction within a
/// cone around straight up. The properties buff turns it into a spray, one spike a frame in a cone 60 degrees
/// wider; the damage buff doubles the damage and gives the spikes their deeper look.
class IceSpikeMagic final : public PrimaryMagicBase {
 public:
  static constexpr const char* PoolId = "IceSpikePool";
  static constexpr std::size_t PoolInitialSize = 20;
  static constexpr float AttackIntervalBuff = 0.01f;
  static constexpr std::int32_t ScatteringAngleAddBuff = 60;

  void Fire() override;
  float GetAttackInterval() const override { return _attackInterval; }

  void AddPropertiesBuff() override;
  void RemovePropertiesBuff() override;
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  std::int32_t ScatteringAngle() const { return _scatteringAngle; }
  float FlyTime() const { return _flyTime; }
  IceSpike::IceSpikePool* Pool() const { return _pool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);

  std::string _iceSpikeTemplate = "GamePlay/Magic/IceSpike.prefab";
  engine::Ref<engine::GameObject> _parentTf;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::Log> _log;
  engine::Injected<engine::Random> _random;

  DamageBuff _damage;
  float _attackInterval = 0;
  float _sourceAttackInterval = 0;
  std::int32_t _scatteringAngle = 0;
  std::int32_t _sourceScatteringAngle = 0;
  float _flyTime = 0;
  float _speed = 0;
  BoundProjectilePool<IceSpike> _pool;
};

}  // namespace stelvane
