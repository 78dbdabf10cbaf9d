#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/bound_projectile_pool.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/frost_area/frost_area.hpp"

namespace engine {
class Container;
class FrameClock;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class ResSystem;

/// Secondary spell 8: every attack interval a field of frost leaves the Stelvane and rises up the screen,
/// hurting and slowing what it passes over. The properties buff sets the interval to a fixed one rather than
/// shortening it; the damage buff doubles the damage of areas released from then on and gives them the icier
/// look. The Stelvane's death takes back every area in flight.
class FrostAreaMagic final : public MagicBase {
 public:
  static constexpr const char* PoolId = "FrostAreaPool";
  static constexpr std::size_t PoolInitialSize = 5;

  bool ReleaseMagic() override;
  void ResetState() override;
  void AddPropertiesBuff() override { _attackInterval = _attackIntervalBuff; }
  void RemovePropertiesBuff() override { _attackInterval = _sourceAttackInterval; }
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  float AttackInterval() const { return _attackInterval; }
  float FrozenTime() const { return _frozenTime; }
  float SlowRate() const { return _slowRate; }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  /// The areas released since the last reset that are still in play.
  std::vector<FrostArea*> Areas() const;
  FrostArea::FrostAreaPool* Pool() const { return _pool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  void CreateArea();

  std::string _template = "GamePlay/Magic/FrostArea.prefab";
  engine::Ref<engine::GameObject> _parentTf;
  float _attackIntervalBuff = 1.6f;
  std::string _releaseSound;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _attackInterval = 0;
  float _sourceAttackInterval = 0;
  float _frozenTime = 0;
  float _slowRate = 0;
  float _speed = 0;
  std::vector<engine::Ref<FrostArea>> _activeAreas;
  BoundProjectilePool<FrostArea> _pool;
};

}  // namespace stelvane
