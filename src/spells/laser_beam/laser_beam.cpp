/*
 * Runs the beam's bursts: `Fire` lights the current look and the collider, `Update` counts the
 * burst's time, gathers the enemies inside the collider's box and hurts them when a tick is due,
 * and `StopFire` puts both out again. The setting is a stored copy, so a changed value reaches a
 * burst only through `UpdateSetting`. Two clocks run side by side: `_activeTime` starts again with
 * each burst, while `_damageTimer` does not.
 */
#include "spells/laser_beam/laser_beam.hpp"

#include "battle/minion/minion.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/world_shape.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/behaviour/hit_feedback.hpp"

namespace stelvane {

void LaserBeam::Describe(engine::Fields& fields) {
  fields.Object("effect", _effect);
  fields.Object("effectUp", _effectUp);
  fields.Objects("effects", _effects[PlainLook].Effects);
  fields.Objects("upgradedEffects", _effects[UpgradedLook].Effects);
}

// A beam without a collider still shows its look and times its bursts, but `Update` then collects
// no enemies for it.
void LaserBeam::Awake() {
  _collider = GetComponent<engine::Collider>();
  if (!_collider) {
    _log->Error("The laser beam {} has no collider, so it hurts nothing", GetGameObject().Name());
    return;
  }
  if (!_isAttacking) _collider->SetEnabled(false);
}

void LaserBeam::Initialize(const LaserBeamSetting& setting) {
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition(setting.Position);
  transform.SetLocalScale(glm::vec3(1.0f));
  Apply(setting);
}

void LaserBeam::ReInitialize(const LaserBeamSetting& setting) { Apply(setting); }

void LaserBeam::Apply(const LaserBeamSetting& setting) {
  _laserBeamSetting = setting;
  ChooseLook();
  _activeTime = 0;
  // The first tick comes in the first frame of the first burst.
  _damageTimer = setting.DamageFrequency;
  // Targets gathered under the former setting must not be hit by the first tick of the new one.
  _enemiesInRange.Clear();
}

// Switches the two root objects and the index, but not the objects listed in `_effects`. A caller
// that changes the look of a kept beam has to hide the old list itself, as `UpdateSetting` does.
void LaserBeam::ChooseLook() {
  const bool upgraded = _laserBeamSetting.IsDamageUpgrade;
  if (_effect) _effect->SetActive(!upgraded);
  if (_effectUp) _effectUp->SetActive(upgraded);
  _currentEffectView = upgraded ? UpgradedLook : PlainLook;
}

// A shorter duration counts at the next `Update`: with 1.2 seconds already burnt, a change from
// 2.99 to 1.0 ends the burst there.
void LaserBeam::UpdateSetting(const LaserBeamSetting& setting) {
  // Read before `ChooseLook` overwrites the index, or the old list could no longer be found.
  const int before = _currentEffectView;
  _laserBeamSetting = setting;
  ChooseLook();
  const bool on = _collider ? _collider->Enabled() : _isAttacking;
  if (before != _currentEffectView) {
    // The old look is hidden whether the beam is on or off; otherwise both looks would stay lit
    // together after a change during a burst.
    for (const auto& effect : _effects[before].Effects) {
      if (effect) effect->SetActive(false);
    }
  }
  ShowCurrentView(on);
}

void LaserBeam::ShowCurrentView(bool visible) {
  for (const auto& effect : _effects[_currentEffectView].Effects) {
    if (effect) effect->SetActive(visible);
  }
}

void LaserBeam::Fire() {
  ShowCurrentView(true);
  if (_collider) _collider->SetEnabled(true);
  _activeTime = 0;
  _isAttacking = true;
}

void LaserBeam::StopFire() {
  ShowCurrentView(false);
  if (_collider) _collider->SetEnabled(false);
  _isAttacking = false;
}

// The flag pairs each subscription with one removal, so a repeated enable does not make the
// handler run twice per kill.
void LaserBeam::OnEnable() {
  if (_subscribed) return;
  _signalBus->Subscribe<MinionKilledSignal>(this, &LaserBeam::OnMinionKilled);
  _subscribed = true;
}

void LaserBeam::OnDisable() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &LaserBeam::OnMinionKilled);
  _subscribed = false;
}

void LaserBeam::OnMinionKilled(const MinionKilledSignal& signal) {
  if (signal.KilledMinion) _enemiesInRange.Remove(&signal.KilledMinion->Target());
}

void LaserBeam::Update() {
  // A beam that is out hurts nothing, whatever its timers say after a new setting.
  if (!_isAttacking) return;
  const float delta = _clock->DeltaTime();
  _activeTime += delta;
  // The end is tested before the tick, so the closing frame deals no damage: at a duration of 1.0,
  // 0.99 plus a frame of 0.02 gives 1.01 and the beam goes out even if a tick was due.
  if (_laserBeamSetting.DamageDuration <= _activeTime) {
    StopFire();
    return;
  }
  if (_collider) {
    const engine::WorldShape box = engine::WorldShape::Place(_collider->Shape(), _collider->CurrentPose());
    // The query takes a centre and a full size, not corners: corners (-1, 0) and (1, 10) give
    // centre (0, 5) and size (2, 10).
    _enemiesInRange.CollectBox(*_contacts, (box.lower + box.upper) * 0.5f, box.upper - box.lower);
  }
  _damageTimer += delta;
  // With a rhythm of 0.5, a burst that ended with the timer at 0.3 gives its next tick 0.2 seconds
  // into the following burst.
  if (_laserBeamSetting.DamageFrequency > _damageTimer) return;
  _enemiesInRange.Attack(_laserBeamSetting.Attack, [this](glm::vec3 at) {
    HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
  });
  // Set to zero whether or not an enemy was in range, and any overshoot is dropped, so a frame
  // deals at most one tick and an enemy entering just after a tick waits for the next.
  _damageTimer = 0;
}

}  // namespace stelvane
