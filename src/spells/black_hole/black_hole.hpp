#pragma once

#include <glm/vec3.hpp>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "spells/behaviour/targets_in_range.hpp"
#include "spells/black_hole/black_hole_setting.hpp"

namespace engine {
class CircleCollider;
class ContactSystem;
class FrameClock;
class GameObject;
class ParticleSystem;
class Random;
class SignalBus;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class GamePlaySystem;
class VFXSystem;
struct MinionKilledSignal;

/// The scene object that the black hole spell releases. A release shows it at the Stelvane's ultimate point,
/// lets it rise, grow to its full size, hold while it pulls minions towards its centre and hurts every enemy
/// in its reach five times a second, then shrink and hide. Pull and damage work at full reach from the first
/// frame of a release, and stop while the battle is over, though the hole still plays out its sequence.
/// The object is made once and reused for every release.
class BlackHole final : public engine::Component {
 public:
  static constexpr float DamageInterval = 0.2f;
  static constexpr float PullSpeed = 10.0f;
  static constexpr float PullDeadZone = 0.1f;
  static constexpr float RiseTime = 1.0f;
  static constexpr float GrowTime = 0.5f;
  static constexpr float ShrinkTime = 0.5f;

  void Initialize(const BlackHoleSetting& setting);
  /// As `Initialize`, for a hole that may be shown.
  void ReInitialize(const BlackHoleSetting& setting);
  /// The values of the next release; place, scale and reach stay.
  void UpdateSetting(const BlackHoleSetting& setting);
  void Release();
  /// Forgets the targets it has listed; a release under way goes on.
  void ClearData() { _enemiesInRange.Clear(); }

  bool IsReleasing() const { return _isReleasing; }
  float EffectRadius() const { return _effectRadius; }
  float DamageTimer() const { return _damageTimer; }
  const BlackHoleSetting& Setting() const { return _setting; }
  const TargetsInRange& EnemiesInRange() const { return _enemiesInRange; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(const BlackHoleSetting& setting);
  void ShowLook();
  engine::Routine ReleaseRoutine(glm::vec3 from);
  void Pull();
  void OnMinionKilled(const MinionKilledSignal& signal);

  engine::Ref<engine::GameObject> _effect;
  engine::Ref<engine::GameObject> _effectUp;
  engine::Ref<engine::ParticleSystem> _effectRenderer;
  engine::Ref<engine::ParticleSystem> _effectUpRenderer;
  float _vizuvDistance = 6.0f;

  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<GamePlaySystem> _gamePlaySystem{engine::kOptional};
  engine::Injected<engine::ContactSystem> _contacts;
  engine::Injected<engine::TweenRunner> _tweens;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  BlackHoleSetting _setting;
  engine::CircleCollider* _collider = nullptr;
  TargetsInRange _enemiesInRange;
  float _damageTimer = 0;
  float _effectRadius = 0;
  bool _isReleasing = false;
  bool _subscribed = false;
};

}  // namespace stelvane
