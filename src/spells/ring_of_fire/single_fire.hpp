#pragma once

#include <cstdint>
#include <string>

#include "engine/inject/injected.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/behaviour/targets_in_range.hpp"
#include "spells/ring_of_fire/single_fire_setting.hpp"

namespace engine {
class Collider;
class FrameClock;
class GameObject;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AudioSystem;
struct MinionKilledSignal;

/// One flame of the ring of fire. It burns every enemy it touches five times a second; after ten hits it goes
/// out, stops touching anything, and lights again once its relight time has passed. The ring moves it; it
/// never returns to its pool by itself.
class SingleFire final : public engine::Component, public engine::TriggerListener {
 public:
  using Setting = SingleFireSetting;
  using SingleFirePool = ProjectilePool<SingleFire>;
  static constexpr std::int32_t HitCountLimit = 10;
  static constexpr float DamageTickInterval = 0.2f;

  void OnSpawned(const SingleFireSetting& setting, SingleFirePool* pool);
  void OnDespawned();
  void ForgetPool() { _pool = nullptr; }
  /// New values from the ring; the look changes at once, also while the flame is out.
  void UpdateSetting(const SingleFireSetting& setting);
  /// Back to the pool.
  void Dispose();

  const SingleFireSetting& GetSetting() const { return _setting; }
  std::int32_t HitCount() const { return _currentHitCount; }
  bool IsReplenishing() const { return _isReplenishing; }
  const TargetsInRange& EnemiesInRange() const { return _enemiesInRange; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowLook();
  /// One damage tick; false when the flame went out or left play during it.
  bool Burn();
  void GoOut();
  void HandleReplenishment(float delta);
  void OnMinionKilled(const MinionKilledSignal& signal);

  // Parts of the template's own tree, by pointer, since the object lives through many spawns.
  engine::GameObject* _effect = nullptr;
  engine::GameObject* _effectUp = nullptr;
  /// Played at every tick that burns something.
  std::string _burnSound;

  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::FrameClock> _clock;

  SingleFireSetting _setting;
  SingleFirePool* _pool = nullptr;
  engine::Collider* _collider = nullptr;
  engine::GameObject* _currentEffect = nullptr;
  std::int32_t _currentHitCount = 0;
  float _damageTimer = 0;
  bool _isReplenishing = false;
  /// Kept across spawns: a flame pooled while out goes on from the time it had counted.
  float _replenishTimer = 0;
  bool _subscribed = false;
  TargetsInRange _enemiesInRange;
};

}  // namespace stelvane
