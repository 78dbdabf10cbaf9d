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
#include "spells/ring_of_fire/single_fire.hpp"

namespace engine {
class Container;
class FrameClock;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class ResSystem;

/// Secondary spell 5: a ring of flames around the Stelvane, children of the spell so that they go where it
/// goes. The ring turns only while the Stelvane shoots, and spaces its flames evenly by their number at every
/// frame. The properties buff adds two flames that relight almost at once; its end takes the last two away.
/// The damage buff doubles the damage of every flame at once and gives them the hotter look.
class RingOfFireMagic final : public MagicBase {
 public:
  static constexpr const char* PoolId = "SingleFirePool";
  static constexpr std::size_t PoolInitialSize = 5;
  static constexpr std::int32_t MaxFiresAddBuff = 2;
  static constexpr float ReplenishIntervalBuff = 0.01f;

  /// Turns the ring; it always acts, set up or not.
  bool ReleaseMagic() override;
  void ResetState() override;
  void RestorativeRelease() override;
  void AddPropertiesBuff() override;
  void RemovePropertiesBuff() override;
  void AddDamageBuff() override;
  void RemoveDamageBuff() override;

  double Attack() const { return _damage.Current(); }
  std::int32_t MaxFires() const { return _maxFires; }
  float ReplenishInterval() const { return _replenishInterval; }
  float RotationRadius() const { return _rotationRadius; }
  float RotationAngle() const { return _currentRotationAngle; }
  bool IsDamageUpgrade() const { return _damage.IsUpgraded(); }
  /// The flames of the ring, in the order they were lit.
  std::vector<SingleFire*> Fires() const;
  SingleFire::SingleFirePool* Pool() const { return _firePool.Get(); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadProperties(const MagicSetting& magicSetting);
  void CreateFireball();
  void FillRing();
  void UpdateFireballPositions();
  void UpdateFireballSetting();
  SingleFireSetting BuildSetting() const;
  std::size_t LitCount();

  std::string _fireTemplate = "GamePlay/Magic/SingleFire.prefab";

  engine::Injected<engine::Instantiator> _instantiator;
  engine::Injected<ResSystem> _resSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Log> _log;

  DamageBuff _damage;
  float _rotationRadius = 1;
  std::int32_t _maxFires = 0;
  std::int32_t _sourceMaxFires = 0;
  float _rotationSpeed = 0;
  float _replenishInterval = 0;
  float _sourceReplenishInterval = 0;
  float _currentRotationAngle = 0;
  std::vector<engine::Ref<SingleFire>> _activeFireballs;
  BoundProjectilePool<SingleFire> _firePool;
  /// Flames were asked for before the pool had its template; they are lit once it has.
  bool _awaitingPool = false;
};

}  // namespace stelvane
