#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component.hpp"
#include "spells/behaviour/projectile_pool.hpp"
#include "spells/behaviour/targets_in_range.hpp"
#include "spells/wind_blade/wind_blade_setting.hpp"

namespace engine {
class FrameClock;
class Random;
class SignalBus;
class SpriteRenderer;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class MagicOutOfBoundary;
class VFXSystem;
struct MinionKilledSignal;

/// One pooled wind blade. It flies straight up through the enemies and hurts all that are inside it together,
/// once every tick, until it leaves the visible field. The enemies inside are those its trigger has met and
/// not yet left, in the order they came; a killed one is taken off at once. It has no attacker: its ticks
/// reach the targets directly.
class WindBlade final : public engine::Component, public engine::TriggerListener {
 public:
  using Setting = WindBladeSetting;
  using WindBladePool = ProjectilePool<WindBlade>;

  void OnSpawned(const WindBladeSetting& setting, WindBladePool* pool);
  void OnDespawned();
  /// Ends the flight once, however many reports of the field arrive.
  void Dispose();
  void ForgetPool() { _pool = nullptr; }

  const WindBladeSetting& GetSetting() const { return _windBladeSetting; }
  const TargetsInRange& EnemiesInRange() const { return _enemiesInRange; }
  float DamageTimer() const { return _damageTimer; }
  bool IsDestroyed() const { return _isDestroy; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void OnMinionKilled(const MinionKilledSignal& signal);
  void Unsubscribe();

  engine::SpriteRenderer* _spriteRenderer = nullptr;
  std::string _image = "GamePlay/Magic/wind_blade_1.png";
  std::string _upgradedImage = "GamePlay/Magic/wind_blade_2.png";

  engine::Injected<MagicOutOfBoundary> _outOfBoundary;
  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  bool _isDestroy = false;
  WindBladePool* _pool = nullptr;
  WindBladeSetting _windBladeSetting;
  float _damageTimer = 0;
  TargetsInRange _enemiesInRange;
  engine::Event<>::Id _outOfBoundaryId = 0;
  bool _killsHeard = false;
};

}  // namespace stelvane
