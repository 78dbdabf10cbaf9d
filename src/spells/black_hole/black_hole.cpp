/*
 * Plays one release of the hole as a routine of tweens and waits, while `Update` separately finds,
 * hurts and pulls the enemies in reach. The two meet in `_isReleasing` and the collider's enabled
 * state: `Release` sets both before it starts the routine, and the routine clears both at its end.
 * `_enemiesInRange` is gathered anew each frame of a release, and the kill signal takes minions
 * off it in between.
 */
#include "spells/black_hole/black_hole.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/combat/attackable_target.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "spells/behaviour/hit_feedback.hpp"

namespace stelvane {

namespace {

// Polls once the tween is under way and resumes when it is no longer active, whatever ended it.
Routine WaitFor(engine::Tween tween) {
  co_await Until([tween] { return !tween.IsActive(); });
}

}  // namespace

void BlackHole::Describe(engine::Fields& fields) {
  fields.Object("effect", _effect);
  fields.Object("effectUp", _effectUp);
  fields.Object("effectRenderer", _effectRenderer);
  fields.Object("effectUpRenderer", _effectUpRenderer);
  fields.Value("vizuvDistance", _vizuvDistance);
}

// Has to run before `Initialize`, which reads the collider's radius. Without a collider `Update`
// does nothing, so the hole only shows its sequence.
void BlackHole::Awake() { _collider = GetComponent<engine::CircleCollider>(); }

void BlackHole::Initialize(const BlackHoleSetting& setting) {
  Apply(setting);
  GetGameObject().SetActive(false);
  if (_collider) _collider->SetEnabled(false);
}

void BlackHole::ReInitialize(const BlackHoleSetting& setting) { Apply(setting); }

void BlackHole::Apply(const BlackHoleSetting& setting) {
  _setting = setting;
  engine::Transform& transform = GetTransform();
  if (_setting.VizuvPoint) transform.SetPosition(_setting.VizuvPoint->Position());
  transform.SetLocalScale(glm::vec3(_setting.InitialScale));
  // The hole grows to a scale of `DamageRange`, so this is the collider's radius at full size: a
  // radius of 0.5 and a range of 6 give a reach of 3. It does not follow the scale as that
  // animates.
  _effectRadius = (_collider ? _collider->Radius() : 1.0f) * _setting.DamageRange;
  ShowLook();
}

void BlackHole::UpdateSetting(const BlackHoleSetting& setting) {
  _setting = setting;
  ShowLook();
}

void BlackHole::ShowLook() {
  if (_effect) _effect->SetActive(!_setting.IsDamageUpgrade);
  if (_effectUp) _effectUp->SetActive(_setting.IsDamageUpgrade);
}

void BlackHole::Release() {
  engine::Transform& transform = GetTransform();
  const glm::vec3 from = _setting.VizuvPoint ? _setting.VizuvPoint->Position() : transform.Position();
  transform.SetPosition(from);
  transform.SetLocalScale(glm::vec3(_setting.InitialScale));
  GetGameObject().SetActive(true);
  // Both go off here because the damage upgrade may have changed since the last release; the
  // routine switches on the one that fits.
  for (const auto& renderer : {_effectRenderer, _effectUpRenderer}) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (_collider) _collider->SetEnabled(true);
  _isReleasing = true;
  _signalBus->Fire(UltimateSkillReleaseSignal{true});
  if (_audioSystem) _audioSystem->PlaySound(Constant::BlackHoleVfxName, false);
  // A release that began before the last one ended starts the sequence over.
  StopAllRoutines();
  // The rise moves the local height, so the start is handed over in local space, read after the
  // world position has been set.
  StartRoutine(ReleaseRoutine(transform.LocalPosition()), "BlackHoleRelease");
}

// A hold of 4 seconds makes a release of about 6: 1 to rise, 0.5 to grow, 4 to hold and 0.5 to
// shrink.
Routine BlackHole::ReleaseRoutine(glm::vec3 from) {
  engine::Transform& transform = GetTransform();
  const auto& renderer = _setting.IsDamageUpgrade ? _effectUpRenderer : _effectRenderer;
  if (renderer) {
    renderer->SetEnabled(true);
    renderer->Play();
  }
  co_await WaitFor(_tweens->MoveLocalY(transform, from.y + _vizuvDistance, RiseTime));
  co_await WaitFor(_tweens->Scale(transform, _setting.DamageRange, GrowTime).SetEase(engine::Ease::OutExpo));
  co_await Seconds(_setting.DamageDuration);
  co_await WaitFor(_tweens->Scale(transform, 0.0f, ShrinkTime).SetEase(engine::Ease::OutExpo));
  // Cleared before the signal is fired, so that a listener asking `IsReleasing` already hears
  // false.
  _isReleasing = false;
  _enemiesInRange.Clear();
  _signalBus->Fire(UltimateSkillReleaseSignal{false});
  if (_collider) _collider->SetEnabled(false);
  GetGameObject().SetActive(false);  // last: hiding the object ends this routine
}

void BlackHole::OnEnable() {
  if (_subscribed) return;
  _signalBus->Subscribe<MinionKilledSignal>(this, &BlackHole::OnMinionKilled);
  _subscribed = true;
}

void BlackHole::OnDisable() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &BlackHole::OnMinionKilled);
  _subscribed = false;
}

void BlackHole::OnMinionKilled(const MinionKilledSignal& signal) {
  // May run in the middle of `Attack`, when a hit kills; that walk goes over a copy, so the
  // removal does not disturb it.
  if (signal.KilledMinion) _enemiesInRange.Remove(&signal.KilledMinion->Target());
}

void BlackHole::Update() {
  if (!_isReleasing || !_collider || !_collider->Enabled()) return;
  if (_gamePlaySystem && _gamePlaySystem->State() == GamePlayState::GameOver) return;
  const glm::vec3 centre = GetTransform().Position();
  _enemiesInRange.Collect(*_contacts, {centre.x, centre.y}, _effectRadius);
  _damageTimer += _clock->DeltaTime();
  if (_damageTimer >= DamageInterval) {
    _enemiesInRange.Attack(_setting.Attack, [this](glm::vec3 position) {
      HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, position);
    });
    // Starts from 0 and drops the excess, so a frame brings at most one hit: frames of 0.15
    // seconds hit at every second one, 0.3 seconds apart.
    _damageTimer = 0;
  }
  Pull();
}

void BlackHole::Pull() {
  const glm::vec3 centre = GetTransform().Position();
  for (const engine::Ref<AttackableTarget>& target : _enemiesInRange.Targets()) {
    if (!target || target->GetGameObject().Tag() != "Minion") continue;
    Minion* minion = target->GetComponent<Minion>();
    if (!minion) continue;
    const glm::vec3 at = target->GetTransform().Position();
    const glm::vec2 offset{centre.x - at.x, centre.y - at.y};
    const float distance = glm::length(offset);
    // Also keeps the division below from running with a distance of 0, which has no direction.
    if (distance < PullDeadZone) continue;
    // The pull weakens outwards: with a reach of 4, a minion 1 away gets 0.75 and one 3 away 0.25.
    // A collider can overlap the circle while its centre lies outside, and the clamp then gives 0
    // instead of a push.
    const float factor = 1.0f - std::clamp(distance / _effectRadius, 0.0f, 1.0f);
    minion->ApplyExternalMovement(offset / distance, PullSpeed, factor);
  }
}

}  // namespace stelvane
