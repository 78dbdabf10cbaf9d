#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/bound_projectile_pool.hpp"
#include "spells/behaviour/damage_buff.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/magic_missile/magic_missile.hpp"

namespace engine {
class Container;
class FrameClock;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class EnemySystem;
class ResSystem;

/// Secondary spell 6: every attack interval a volley of homing missiles from slots beside the Stelvane, a
/// pair at a time, the innermost first, a tenth of a second apart. Each slot aims at the enemy nearest to it
/// and fires nothing when there is none. Slots come in pairs, so a level with an odd number of them is refused
/// at set-up and the spell stays silent. The properties buff adds an outer pair; the damage buff doubles the
/// damage of missiles fired from then on.
class MagicMissileMagic final : public MagicBase {
 public:
  static constexpr const char* PoolId = "MagicMissilePool";
  static constexpr std::size_t PoolInitialSize = 20;
  static constexpr float FireIntervalBetweenSlot = 0.1f;
  static constexpr float SlotPositionGap = 1.0f;
  static constexpr std::int32_t SlotNumAddBuff = 2;
  static constexpr float MissileRotationSpeed = 500.0f;

  bool ReleaseMagic() override;
  void ResetState() override;
  void RestorativeRelease() override;
  void AddPropertiesBuff() override;
  void RemovePropertiesBuff() override;
  void AddDamageBuff() override { _damage.Add(); }
  void RemoveDamageBuff() override { _damage.Remove(); }

  double Attack() const { return _damage.Current(); }
  std::int32_t SlotNum() const { return _slotNum; }
  float FireDuration() const { return _fireDuration; }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  /// The missiles of this spell in flight.
  std::vector<MagicMissile*> Missiles() const;
  MagicMissile::MagicMissilePool* Pool() const { return _pool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  engine::Routine Volley();
  void FireOneShot(std::int32_t index, bool left);
  void ReturnMissiles();

  std::string _template = "GamePlay/Magic/MagicMissile.prefab";
  engine::Ref<engine::GameObject> _parentTf;
  std::string _releaseSound;

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<EnemySystem> _enemySystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _fireDuration = 0;
  float _speed = 0;
  std::int32_t _slotNum = 0;
  std::int32_t _halfSlotNum = 0;
  std::int32_t _sourceSlotNum = 0;
  bool _startFire = false;
  std::vector<engine::Ref<MagicMissile>> _magicMissiles;
  BoundProjectilePool<MagicMissile> _pool;
};

}  // namespace stelvane
