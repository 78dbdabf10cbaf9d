#pragma once

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/behaviour/targets_in_range.hpp"
#include "spells/frost_area/frost_area_setting.hpp"

namespace engine {
class Collider;
class FrameClock;
class GameObject;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class MagicOutOfBoundary;
class VFXSystem;
struct MinionKilledSignal;

/// One pooled field of frost that rises straight up the screen. Five times a second it hurts every enemy it
/// touches and slows the minions among them. It has no limit of its own until it first leaves the visible
/// field; from then on it lives a little longer, wherever it goes, and returns to its pool.
class FrostArea final : public engine::Component, public engine::TriggerListener {
 public:
  using Setting = FrostAreaSetting;
  using FrostAreaPool = ProjectilePool<FrostArea>;
  static constexpr float DamageFrequency = 0.2f;
  static constexpr float TimeToLive = 1.5f;

  void OnSpawned(const FrostAreaSetting& setting, FrostAreaPool* pool);
  void OnDespawned();
  void ForgetPool() { _pool = nullptr; }
  /// Back to the pool once.
  void Dispose();

  const FrostAreaSetting& GetSetting() const { return _setting; }
  float TimeLeft() const { return _timeToLive; }
  bool IsDestroyed() const { return _isDestroy; }
  const TargetsInRange& EnemiesInRange() const { return _enemiesInRange; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void OnOutOfBoundary();
  void Chill();
  void OnMinionKilled(const MinionKilledSignal& signal);
  void Unsubscribe();

  // Parts of the template's own tree, by pointer, since the object lives through many flights.
  engine::GameObject* _effectTransform = nullptr;
  engine::GameObject* _effectUpTransform = nullptr;

  engine::Injected<MagicOutOfBoundary> _outOfBoundary;
  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  FrostAreaSetting _setting;
  FrostAreaPool* _pool = nullptr;
  float _timeToLive = 0;
  bool _isDestroy = false;
  float _damageTimer = 0;
  bool _subscribed = false;
  engine::Event<>::Id _outOfBoundaryId = 0;
  TargetsInRange _enemiesInRange;
};

}  // namespace stelvane
