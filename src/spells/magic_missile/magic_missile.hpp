#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/magic_missile/magic_missile_setting.hpp"

namespace engine {
class FrameClock;
class GameObject;
class Random;
class SpriteRenderer;
}  // namespace engine

namespace stelvane {

class Attacker;
class AudioSystem;
class EnemySystem;
class MagicOutOfBoundary;
class Unit;
class VFXSystem;

/// One pooled homing missile. It flies along its nose and turns it towards its target at a limited rate; when
/// the target is gone it takes the enemy nearest to the slot it was fired from. It ends at its first hit, with
/// a spark and a sound, when it leaves the visible field, or when no enemy is left. Its target is held by a
/// reference to that enemy's life, so a minion that went back to its pool is never chased into its next one.
class MagicMissile final : public engine::Component {
 public:
  using Setting = MagicMissileSetting;
  using MagicMissilePool = ProjectilePool<MagicMissile>;

  void OnSpawned(const MagicMissileSetting& setting, MagicMissilePool* pool);
  void OnDespawned();
  void ForgetPool() { _pool = nullptr; }
  /// Back to the pool once, however many reasons arrive.
  void Dispose();
  /// Ends the flight and tells the handler of `SetOnDestroyed`, every time it is called.
  void Destroy();
  /// The one handler told when the missile leaves play; a later one replaces it.
  void SetOnDestroyed(std::function<void(MagicMissile&)> handler) { _onDestroyed = std::move(handler); }

  const MagicMissileSetting& GetSetting() const { return _magicMissileSetting; }
  Unit* AttackTarget() const { return _attackTarget.Get(); }
  bool IsDestroyed() const { return _isDestroy; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void OnAttacked();
  void Unsubscribe();
  void Steer(float delta);

  // Parts of the template's own tree, by pointer, since the object lives through many flights.
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::GameObject* _effectPoint = nullptr;
  std::string _image = "GamePlay/Magic/magic_missile_1.png";
  std::string _upgradedImage = "GamePlay/Magic/magic_missile_2.png";

  engine::Injected<MagicOutOfBoundary> _outOfBoundary;
  engine::Injected<Attacker> _attacker{"MagicAttacker"};
  engine::Injected<EnemySystem> _enemySystem{engine::kOptional};
  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  MagicMissilePool* _pool = nullptr;
  bool _isDestroy = false;
  MagicMissileSetting _magicMissileSetting;
  engine::Ref<Unit> _attackTarget;
  std::function<void(MagicMissile&)> _onDestroyed;
  engine::Event<>::Id _outOfBoundaryId = 0;
  engine::Event<>::Id _attackedId = 0;
};

}  // namespace stelvane
