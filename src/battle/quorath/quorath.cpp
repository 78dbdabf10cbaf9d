/*
 * Carries out what happens to the boss: settings become position, scale, picture and health, and
 * health events become a scale punch, a training signal or a slow-motion death. Awake has to run
 * before the methods that touch health or target, which use those pointers unchecked. The states
 * poll _isMove, _isDialogue and _isDie, so a call here changes the state only at a later update. A
 * death passes from OnDied to the OnDead routine, which sets _isDie near its end and so frees the
 * attack state to move on.
 */
#include "battle/quorath/quorath.hpp"

#include <stdexcept>
#include <string>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/quorath/thumbnail_source.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/engine_names.hpp"
#include "framework/haptics/haptic_system.hpp"

namespace stelvane {

namespace {
constexpr glm::vec3 kDeveloperScale{1.45f, 1.45f, 1};
constexpr glm::vec3 kPictureScale{2, 1.655f, 1};
}  // namespace

void Quorath::Describe(engine::Fields& fields) {
  fields.Object("pictureRoot", _pictureRoot);
  fields.Object("picture", _picture);
  fields.Object("light", _light);
  fields.Object("leftWing", _leftWing);
  fields.Object("rightWing", _rightWing);
}

void Quorath::Awake() {
  _transform = &GetTransform();
  _health = GetComponent<Health>();
  _target = GetComponent<AttackableTarget>();
  if (!_health || !_target) throw std::runtime_error("a Quorath needs a health and a target on its object");
  _valueChangedId =
      _health->OnValueChanged().Add(GetHandle(), [this](double from, double to) { OnHealthValueChanged(from, to); });
  _diedId = _health->OnDied().Add(GetHandle(), [this] { OnDied(); });
}

// Leaving the current state runs its ExitState, which is how the end state drops its signal
// subscription and the attack state its roaming routine when the boss goes away mid-state.
void Quorath::OnDestroy() {
  if (_health) {
    _health->OnValueChanged().Remove(_valueChangedId);
    _health->OnDied().Remove(_diedId);
  }
  _hitTween.Kill();
  if (_stateManager) _stateManager->OnDestroy();
}

// Undoes what a last-phase death faded, the light and the wings. Health is not filled here;
// UpdateSetting, PrepareDialogue and StartActionImmediately do that from the setting's Hp.
void Quorath::Initialize(const QuorathSetting& setting) {
  _setting = setting;
  _transform = &GetTransform();
  _transform->SetLocalPosition(_setting.Position);
  _transform->SetLocalScale(_setting.Scale);
  if (_light) _light->SetColor(engine::Color{1, 1, 1, 1});
  SetWingsAlpha(1);
  LoadImage();
  _isMove = false;
  _isDie = false;
  _isDialogue = false;
  _deathStarted = false;
}

void Quorath::UpdateSetting(const QuorathSetting& setting) {
  _setting = setting;
  _health->Initialize(_setting.Hp);
  LoadImage();
}

// _isMove is left alone and must be false by now, because the idle state tests it before
// _isDialogue and would go straight to the attack.
void Quorath::PrepareDialogue() {
  _health->Initialize(_setting.Hp);
  _isDie = false;
  _isDialogue = true;
}

void Quorath::StartAction() { _isMove = true; }

void Quorath::StartActionImmediately() {
  _health->Initialize(_setting.Hp);
  _isDie = false;
  _isMove = true;
}

// Clearing _isDie takes the end state back to idle, and _isMove then sends idle on to the attack.
// _deathStarted must be cleared too, or OnDied would ignore the next death.
void Quorath::Revive() {
  _deathStarted = false;
  _isDie = false;
  _isMove = true;
}

void Quorath::Show() {
  if (_pictureRoot) _pictureRoot->SetActive(true);
  _target->SetGroup(AttackableGroup::Enemy);
}

void Quorath::Hide() {
  if (_pictureRoot) _pictureRoot->SetActive(false);
  _target->SetGroup(AttackableGroup::None);
}

void Quorath::SetHP(double hitPoints) { _health->SetCurrentHealth(hitPoints); }

engine::GameObject* Quorath::PictureRoot() const { return _pictureRoot.Get(); }
engine::SpriteRenderer* Quorath::Light() const { return _light.Get(); }

double Quorath::Hp() const { return _health->CurrentHealth(); }

bool Quorath::IsAttackable() const { return _target->IsInGroup(AttackableGroup::Enemy); }

void Quorath::LoadImage() { LoadPicture(_setting.QuorathImage, kDeveloperScale); }

void Quorath::LoadNextStateImage() { LoadPicture(_setting.QuorathNextStateImage, kPictureScale); }

// Without an image id the current picture stays. GMImage replaces whatever picture was asked for
// and is the only case that uses developerScale; loaded pictures get kPictureScale.
void Quorath::LoadPicture(const std::optional<std::int32_t>& image, glm::vec3 developerScale) {
  if (!image) return;
  if (_quorathSystem && _quorathSystem->GMImage) {
    if (_picture) {
      _picture->SetSprite(*_quorathSystem->GMImage);
      _picture->GetTransform().SetLocalScale(developerScale);
    }
    return;
  }
  if (!_imageSystem) return;
  // A late picture still replaces the current one, but never lands on a boss that is gone.
  _imageSystem->LoadThumbnailTexture(*image, [picture = _picture](std::shared_ptr<const engine::Sprite> sprite) {
    if (!sprite || !picture || !sprite->texture) return;
    engine::Sprite whole = *sprite;
    whole.uv = {0, 0, 1, 1};
    whole.pivot = {0.5f, 0.5f};
    whole.border = {0, 0, 0, 0};
    picture->SetSprite(whole);
    picture->GetTransform().SetLocalScale(kPictureScale);
  });
}

// A drop from 100 to 70 is reported as 30 and a heal from 70 to 100 as -30; only the drop goes on
// to the punch.
void Quorath::OnHealthValueChanged(double from, double to) {
  if (_gamePlaySystem) _gamePlaySystem->NotifyQuorathHealthChanged(from - to);
  if (!(to < from)) return;
  // The running punch is stopped and the scale reset first; otherwise quick hits would start from
  // a half-punched scale and the boss would drift in size.
  _hitTween.Kill();
  const float s = Constant::QuorathAttackScale;
  _transform->SetLocalScale({s, s, 1});
  _hitTween = _tweens->PunchScale(*_transform, {s / 10, s / 10, 0.1f}, HitPunchSeconds, 1, 1);
}

// A training death leaves _deathStarted and _isDie untouched, so the attack state keeps running
// and the next death signals again.
void Quorath::OnDied() {
  if (_setting.IsTraining) {
    _signalBus->Fire(QuorathUpgradeTrainingLevelSignal{});
    return;
  }
  if (_deathStarted) return;
  // Marked before anything else runs, so that a hit from a handler of the kill signal starts no second death.
  _deathStarted = true;
  StartRoutine(OnDead(), "OnDead");
}

Routine Quorath::OnDead() {
  LoadNextStateImage();
  if (_cameraController) _cameraController->ShakeCamera();
  if (_hapticSystem) _hapticSystem->VibrateHeavy();
  PlayHitSoundImmediate();
  _signalBus->Fire(QuorathKilledSignal{});
  _clock->SetTimeScale(DeathTimeScale);
  _isMove = false;
  if (_vfxSystem) {
    _vfxSystem->PlayEffect("BloodExplosion", _transform->Position(), {1, 1, 1}, 0, "Default");
  }
  // On the last phase the end state leaves the body in place, so its light and wings are faded out
  // here.
  if (_gamePlaySystem && _gamePlaySystem->IsLastPhase()) {
    if (engine::SpriteRenderer* light = _light.Get()) {
      _tweens->Fade(
          light->GetHandle(), [light] { return light->GetColor().a; },
          [light](float alpha) {
            engine::Color color = light->GetColor();
            color.a = alpha;
            light->SetColor(color);
          },
          0.0f, 0.5f);
    }
    _tweens->Value<float>(GetHandle(), 1.0f, 0.0f, 0.5f, [this](float alpha) { SetWingsAlpha(alpha); });
  }
  // Counted in real time, since at a time scale of 0.1 two game seconds would last twenty.
  co_await RealSeconds(2);
  _isDie = true;
  _clock->SetTimeScale(1);
  _signalBus->Fire(QuorathKilledFinishedSignal{});
}

void Quorath::SetWingsAlpha(float alpha) {
  if (_leftWing) _leftWing->SetAlpha(alpha);
  if (_rightWing) _rightWing->SetAlpha(alpha);
}

void Quorath::PlayHitSoundImmediate() {
  if (_gamePlaySystem && !_gamePlaySystem->IsCharacterVoiceEnabled()) return;
  if (!_quorathSystem || !_audioSystem || !_quorathSystem->HasQuorath(_setting.QuorathId)) return;
  const int sound = _quorathSystem->GetQuorathHitSound(_setting.QuorathId);
  if (sound <= 0) return;
  _audioSystem->PlaySound(std::to_string(sound), true);
}

// A boss without a positive sound id gives no feedback at all: the early returns also skip the
// vibration, the explosion and QuorathHitSignal. A missing audio system skips only the sound.
void Quorath::PlayHitSound() {
  if (!_quorathSystem || !_quorathSystem->HasQuorath(_setting.QuorathId)) return;
  const int sound = _quorathSystem->GetQuorathHitSound(_setting.QuorathId);
  if (sound <= 0) return;
  if (_audioSystem) _audioSystem->PlaySound(std::to_string(sound), true);
  if (_hapticSystem) _hapticSystem->VibrateHeavy();
  if (_gamePlaySystem) _gamePlaySystem->PlayExplosionEffect(_transform->Position(), "Env_Forground");
  _signalBus->Fire(QuorathHitSignal{});
}

}  // namespace stelvane
