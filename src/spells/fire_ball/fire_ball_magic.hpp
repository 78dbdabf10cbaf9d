#pragma once

#include <cstdint>
#include <string>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/bound_projectile_pool.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/primary_magic_base.hpp"
#include "spells/fire_ball/fire_ball.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Primary spell 1: every attack interval a volley of fire balls that fan out into a row above the Stelvane
/// and fly straight up. Its pool is bound in the container that made the spell, so other parts of the
/// Stelvane can find it, and goes with the spell. The properties buff adds two balls to a volley; the damage
/// buff doubles the damage and gives the balls their hotter look.
class FireBallMagic final : public PrimaryMagicBase {
 public:
  static constexpr const char* PoolId = "FireBallPool";
  static constexpr std::size_t PoolInitialSize = 20;
  static constexpr std::int32_t FireCountAddBuff = 2;

  void Fire() override;
  float GetAttackInterval() const override { return _attackInterval; }

  void AddPropertiesBuff() override { _fireCount = _sourceFireCount + FireCountAddBuff; }
  void RemovePropertiesBuff() override { _fireCount = _sourceFireCount; }
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  std::int32_t FireCount() const { return _fireCount; }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  FireBall::FireBallPool* Pool() const { return _pool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);

  std::string _fireBallTemplate = "GamePlay/Magic/FireBall.prefab";
  engine::Ref<engine::GameObject> _parentTf;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  std::int32_t _fireCount = 0;
  std::int32_t _sourceFireCount = 0;
  float _attackInterval = 0;
  float _speed = 0;
  BoundProjectilePool<FireBall> _pool;
};

}  // namespace stelvane
