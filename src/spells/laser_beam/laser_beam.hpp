#pragma once

#include <array>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/targets_in_range.hpp"
#include "spells/laser_beam/laser_beam_setting.hpp"

namespace engine {
class Collider;
class ContactSystem;
class FrameClock;
class GameObject;
class Log;
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class VFXSystem;
struct MinionKilledSignal;

/// The laser spell's one beam, a child of the spell that moves with the Stelvane. Switched on, it shows its
/// look, and every enemy inside its box is hurt together at the level's rhythm until the burst's time is up;
/// then it goes out. Its collider is on exactly while it is, and a beam that is out hurts nothing. The tick
/// timer runs only while the beam is on and carries over from one burst to the next.
class LaserBeam final : public engine::Component {
 public:
  static constexpr int PlainLook = 0;
  static constexpr int UpgradedLook = 1;

  void Initialize(const LaserBeamSetting& setting);
  /// As `Initialize` for a beam kept from an earlier battle; whether it is on and what shows stay as they are.
  void ReInitialize(const LaserBeamSetting& setting);
  /// Takes new values during a battle; a beam that is on shows its new look at once. Timers stay.
  void UpdateSetting(const LaserBeamSetting& setting);
  void Fire();
  void StopFire();

  bool IsAttacking() const { return _isAttacking; }
  float ActiveTime() const { return _activeTime; }
  float DamageTimer() const { return _damageTimer; }
  const LaserBeamSetting& Setting() const { return _laserBeamSetting; }
  const TargetsInRange& EnemiesInRange() const { return _enemiesInRange; }
  /// The visuals of the current look.
  const LaserBeanEffectView& CurrentEffectView() const { return _effects[_currentEffectView]; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(const LaserBeamSetting& setting);
  void ChooseLook();
  void ShowCurrentView(bool visible);
  void OnMinionKilled(const MinionKilledSignal& signal);

  engine::Ref<engine::GameObject> _effect;
  engine::Ref<engine::GameObject> _effectUp;
  std::array<LaserBeanEffectView, 2> _effects;

  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<engine::ContactSystem> _contacts;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;
  engine::Injected<engine::Log> _log;

  bool _isAttacking = false;
  engine::Collider* _collider = nullptr;
  int _currentEffectView = PlainLook;
  TargetsInRange _enemiesInRange;
  float _activeTime = 0;
  float _damageTimer = 0;
  LaserBeamSetting _laserBeamSetting;
  bool _subscribed = false;
};

}  // namespace stelvane
