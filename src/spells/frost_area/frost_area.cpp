/*
 * Moves one pooled frost field and deals its repeated hits. Trigger callbacks and the
 * minion-killed signal keep the set of enemies in range up to date, and Update walks that set
 * through Chill whenever the damage timer is due. Leaving the field starts a countdown that ends
 * in Dispose. Every spawn resets the timers and the set, since the same object serves many
 * flights.
 */
#include "spells/frost_area/frost_area.hpp"

#include "battle/combat/attackable_target.hpp"
#include "battle/minion/minion.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/behaviour/hit_feedback.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"

namespace stelvane {

void FrostArea::Describe(engine::Fields& fields) {
  fields.Object("effectTransform", _effectTransform);
  fields.Object("effectUpTransform", _effectUpTransform);
}

void FrostArea::OnSpawned(const FrostAreaSetting& setting, FrostAreaPool* pool) {
  // Clears whatever an earlier flight left subscribed, so that one kill or one boundary report is
  // not handled twice.
  Unsubscribe();
  _signalBus->Subscribe<MinionKilledSignal>(this, &FrostArea::OnMinionKilled);
  _subscribed = true;
  _pool = pool;
  _isDestroy = false;
  _outOfBoundaryId = _outOfBoundary->OnOutOfBoundary().Add(GetHandle(), [this] { OnOutOfBoundary(); });

  _setting = setting;
  GetTransform().SetPosition(setting.Position);
  if (_effectTransform) _effectTransform->SetActive(!setting.IsDamageUpgrade);
  if (_effectUpTransform) _effectUpTransform->SetActive(setting.IsDamageUpgrade);
  _damageTimer = 0;
  _timeToLive = 0;
  _enemiesInRange.Clear();
}

void FrostArea::OnDespawned() {
  Unsubscribe();
  _pool = nullptr;
  _enemiesInRange.Clear();
}

void FrostArea::Unsubscribe() {
  // The flag and the id record what is really attached, so this can be called on a fresh area or
  // twice in a row.
  if (_subscribed) _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &FrostArea::OnMinionKilled);
  _subscribed = false;
  if (_outOfBoundaryId) _outOfBoundary->OnOutOfBoundary().Remove(_outOfBoundaryId);
  _outOfBoundaryId = 0;
}

void FrostArea::Dispose() {
  if (_isDestroy) return;
  // Raised first, so that a call coming back here during the return does nothing.
  _isDestroy = true;
  if (_pool) {
    _pool->Despawn(*this);
  } else {
    // With no pool to take the area back, it drops its subscriptions and targets itself and
    // switches off.
    OnDespawned();
    GetGameObject().SetActive(false);
  }
}

void FrostArea::OnOutOfBoundary() {
  // Zero means the countdown has not begun. Further reports while it runs do not extend it.
  if (_timeToLive == 0) _timeToLive = TimeToLive;
}

void FrostArea::OnTriggerEnter(engine::Collider& other) {
  _enemiesInRange.Add(other.GetGameObject().GetComponent<AttackableTarget>());
}

void FrostArea::OnTriggerExit(engine::Collider& other) {
  _enemiesInRange.Remove(other.GetGameObject().GetComponent<AttackableTarget>());
}

void FrostArea::OnMinionKilled(const MinionKilledSignal& signal) {
  // A killed minion leaves the set at once, without waiting for a trigger exit.
  if (signal.KilledMinion) _enemiesInRange.Remove(&signal.KilledMinion->Target());
}

void FrostArea::Update() {
  if (_isDestroy) return;
  const float delta = _clock->DeltaTime();
  if (_timeToLive > 0) {
    _timeToLive -= delta;
    if (_timeToLive <= 0) {
      // The area may already be back in its pool after this, so the frame's movement and damage
      // are skipped.
      Dispose();
      return;
    }
  }
  engine::Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + glm::vec3(0.0f, _setting.Speed * delta, 0.0f));
  _damageTimer += delta;
  // The timer keeps growing while nobody is in range, so an enemy that enters after a quiet spell
  // is hit at the next update.
  if (_damageTimer >= DamageFrequency && _enemiesInRange.Count() > 0) {
    // The excess is dropped, not carried over: with 0.15 s frames the hits come every 0.3 s, not
    // every 0.2 s.
    _damageTimer = 0;
    Chill();
  }
}

void FrostArea::Chill() {
  // A hit may kill the Stelvane through a minion's blast, and its death returns this area to the pool: the walk
  // ends there. A minion the hit killed is back in its pool and gets no slow in its next life.
  const engine::Ref<FrostArea> self(this);
  // A copy, so that damage and slow stay the same for the whole walk even if a hit ends this
  // flight.
  const FrostAreaSetting setting = _setting;
  _enemiesInRange.AttackEach(setting.Attack, [&](AttackableTarget* alive, glm::vec3 position) {
    HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, position);
    if (alive && alive->GetGameObject().Tag() == "Minion") {
      if (auto* minion = alive->GetComponent<Minion>()) minion->ApplySlow(setting.FrozenTime, setting.SlowRate);
    }
    return static_cast<bool>(self);
  });
}

}  // namespace stelvane
