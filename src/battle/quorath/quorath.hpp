/*
 * Joins the battle code, the health component and the state machine around one boss object. Calls
 * such as StartAction and Revive mostly set flags or copy a setting in, and the states read these
 * back through the getters in their own updates. CachedTransform needs Awake or Initialize to have
 * run, and whatever reads health or target needs Awake, since the raw pointers start null.
 */
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/quorath/quorath_setting.hpp"
#include "battle/unit/unit.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class GameObject;
class SignalBus;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
class TweenRunner;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AttackableTarget;
class AudioSystem;
class CameraController;
class GamePlaySystem;
class HapticSystem;
class Health;
class QuorathStateManager;
class QuorathSystem;
class ThumbnailSource;
class VFXSystem;

/// The boss of a battle: it flies in, roams inside its phase's box while it is shot at, punches its scale
/// at each hit and dies in slow motion. Its state machine decides when it is shown, moved and hidden; this
/// component holds the flags the states read and the operations they call.
class Quorath final : public Unit {
 public:
  static constexpr float HitPunchSeconds = 0.1f;
  // Two real seconds of dying pass as 0.2 seconds of game time.
  static constexpr float DeathTimeScale = 0.1f;

  void Initialize(const QuorathSetting& setting);
  void UpdateSetting(const QuorathSetting& setting);
  void PrepareDialogue();
  void StartAction();
  void StartActionImmediately();
  void Revive();
  void Show();
  void Hide();
  void SetHP(double hitPoints);
  void LoadImage();
  void LoadNextStateImage();
  void PlayHitSoundImmediate();
  void PlayHitSound();

  engine::Transform& CachedTransform() const { return *_transform; }
  bool IsMove() const { return _isMove; }
  bool IsDialogue() const { return _isDialogue; }
  void SetIsDialogue(bool dialogue) { _isDialogue = dialogue; }
  // True from the killing hit on, while IsDie follows only after OnDead's two real seconds; a
  // training death does not set it.
  bool IsDeathStarted() const { return _deathStarted; }
  double Hp() const;
  double MaxHp() const { return _setting.Hp; }
  // Refers into _setting, so the next Initialize or UpdateSetting changes the box behind a held
  // reference.
  const engine::RectF& MoveBoundary() const { return _setting.MoveBoundary; }
  float MoveSpeed() const { return _setting.MoveSpeed; }
  glm::vec3 SourcePosition() const { return _setting.Position; }
  bool IsAttackable() const;
  const QuorathSetting& Setting() const { return _setting; }
  Health& GetHealth() const { return *_health; }
  engine::GameObject* PictureRoot() const;
  engine::SpriteRenderer* Light() const;

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadPicture(const std::optional<std::int32_t>& image, glm::vec3 developerScale);
  void OnHealthValueChanged(double from, double to);
  void OnDied();
  Routine OnDead();
  void SetWingsAlpha(float alpha);

  // The optional systems are tested before use, so the boss can die without camera, effects or
  // sound; the signal bus, tweens and clock are used unchecked and must be bound.
  Injected<CameraController> _cameraController{engine::kOptional};
  Injected<VFXSystem> _vfxSystem{engine::kOptional};
  Injected<ThumbnailSource> _imageSystem{engine::kOptional};
  Injected<HapticSystem> _hapticSystem{engine::kOptional};
  Injected<engine::SignalBus> _signalBus;
  Injected<AudioSystem> _audioSystem{engine::kOptional};
  Injected<QuorathStateManager> _stateManager;
  Injected<QuorathSystem> _quorathSystem{engine::kOptional};
  Injected<GamePlaySystem> _gamePlaySystem{engine::kOptional};
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::FrameClock> _clock;

  engine::Ref<engine::GameObject> _pictureRoot;
  engine::Ref<engine::SpriteRenderer> _picture;
  engine::Ref<engine::SpriteRenderer> _light;
  engine::Ref<engine::SkeletonAnimation> _leftWing;
  engine::Ref<engine::SkeletonAnimation> _rightWing;
  // Components of the boss's own object, looked up in Awake and not owned here.
  Health* _health = nullptr;
  AttackableTarget* _target = nullptr;
  engine::Transform* _transform = nullptr;

  QuorathSetting _setting;
  bool _isMove = false;
  bool _isDialogue = false;
  // Latch that lets OnDied start OnDead once; Initialize and Revive release it.
  bool _deathStarted = false;
  engine::Tween _hitTween;
  // Kept so that OnDestroy can take exactly these two handlers off the health events.
  engine::Event<double, double>::Id _valueChangedId = 0;
  engine::Event<>::Id _diedId = 0;
};

}  // namespace stelvane
