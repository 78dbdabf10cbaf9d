/*
 * Runs one flame's cycle of burning, going out and relighting. Trigger events and kill signals
 * keep the list of enemies in reach, and Update turns that list into damage ticks and then counts
 * the relight time. The object is reused, so OnSpawned resets the state of a life and OnDespawned
 * lets go of signal, pool and targets. A hit can end the flame's life in the middle of a tick,
 * which is why Burn reports whether Update may go on.
 */
#include "spells/ring_of_fire/single_fire.hpp"

#include "battle/combat/attackable_target.hpp"
#include "battle/minion/minion.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/behaviour/release_sound.hpp"

namespace stelvane {

void SingleFire::Describe(engine::Fields& fields) {
  fields.Object("effect", _effect);
  fields.Object("effectUp", _effectUp);
  fields.Value("burnSound", _burnSound);
}

void SingleFire::Awake() { _collider = GetComponent<engine::Collider>(); }

void SingleFire::OnSpawned(const SingleFireSetting& setting, SingleFirePool* pool) {
  // Guards against a second subscription if the flame is spawned again without a despawn between.
  if (!_subscribed) {
    _signalBus->Subscribe<MinionKilledSignal>(this, &SingleFire::OnMinionKilled);
    _subscribed = true;
  }
  _pool = pool;
  _setting = setting;
  ShowLook();
  if (_collider) _collider->SetEnabled(true);
  _isReplenishing = false;
  _currentHitCount = 0;
  _damageTimer = DamageTickInterval;  // the first enemy to come in reach burns on the next frame
  _enemiesInRange.Clear();
}

void SingleFire::OnDespawned() {
  if (_subscribed) _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &SingleFire::OnMinionKilled);
  _subscribed = false;
  _pool = nullptr;
  _enemiesInRange.Clear();
}

void SingleFire::UpdateSetting(const SingleFireSetting& setting) {
  _setting = setting;
  ShowLook();
}

void SingleFire::ShowLook() {
  if (_effect) _effect->SetActive(!_setting.IsDamageUpgrade);
  if (_effectUp) _effectUp->SetActive(_setting.IsDamageUpgrade);
  // Remembered so that going out and relighting switch the look that fits the current setting.
  _currentEffect = _setting.IsDamageUpgrade ? _effectUp : _effect;
}

void SingleFire::Dispose() {
  if (_pool) {
    _pool->Despawn(*this);
  } else {
    // Without a pool the flame does the same clean-up itself and is only switched off.
    OnDespawned();
    GetGameObject().SetActive(false);
  }
}

void SingleFire::OnTriggerEnter(engine::Collider& other) {
  _enemiesInRange.Add(other.GetGameObject().GetComponent<AttackableTarget>());
}

void SingleFire::OnTriggerExit(engine::Collider& other) {
  _enemiesInRange.Remove(other.GetGameObject().GetComponent<AttackableTarget>());
}

void SingleFire::OnMinionKilled(const MinionKilledSignal& signal) {
  // A killed minion is taken off here without waiting for a trigger exit.
  if (signal.KilledMinion) _enemiesInRange.Remove(&signal.KilledMinion->Target());
}

void SingleFire::Update() {
  const float delta = _clock->DeltaTime();
  _damageTimer += delta;
  // The timer keeps growing while nobody is in reach, so an enemy that comes after a quiet spell
  // burns at the next Update. Time beyond the tick is dropped: two frames of 0.15 s give one tick
  // at 0.30 and start again from 0.
  if (_damageTimer >= DamageTickInterval && _enemiesInRange.Count() > 0) {
    _damageTimer = 0;
    // After a false the flame may already be back in the pool, so nothing more is touched. If it
    // merely went out, its relight time starts counting on the next frame.
    if (!Burn()) return;
  }
  HandleReplenishment(delta);
}

bool SingleFire::Burn() {
  // A hit may kill the Stelvane through a minion's blast, and its death sends this flame back to the pool:
  // the walk ends there, and nothing of this life reaches the next.
  const engine::Ref<SingleFire> self(this);
  ReleaseSound::Play(_audioSystem.Get(), _burnSound);
  bool wentOut = false;
  _enemiesInRange.AttackEach(_setting.DamageAmount, [&](AttackableTarget*, glm::vec3) {
    if (!self) return false;
    // Hits count per enemy, not per tick. With four enemies in reach, two ticks make 8 hits, and
    // the third tick ends at its second enemy with the tenth.
    if (++_currentHitCount < HitCountLimit) return true;
    GoOut();
    wentOut = true;
    return false;
  });
  return !wentOut && self;
}

void SingleFire::GoOut() {
  if (_collider) _collider->SetEnabled(false);
  if (_currentEffect) _currentEffect->SetActive(false);
  _currentHitCount = 0;
  _isReplenishing = true;
}

void SingleFire::HandleReplenishment(float delta) {
  if (!_isReplenishing) return;
  _replenishTimer += delta;
  if (_replenishTimer < _setting.ReplenishInterval) return;
  // Reset only on relighting; OnSpawned leaves it alone.
  _replenishTimer = 0;
  if (_collider) _collider->SetEnabled(true);
  if (_currentEffect) _currentEffect->SetActive(true);
  _isReplenishing = false;
}

}  // namespace stelvane
