/*
 * Flies a pooled blade upwards and deals damage in ticks to the enemies inside it. OnSpawned sets
 * up the flight and its two subscriptions, triggers and kill signals keep the list of enemies, and
 * Update moves the blade and then strikes that list. Leaving the field calls Dispose, which ends
 * the flight through the pool type, and OnDespawned undoes what the spawn had hooked up.
 */
#include "spells/wind_blade/wind_blade.hpp"

#include "battle/combat/attackable_target.hpp"
#include "battle/minion/minion.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/behaviour/hit_feedback.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"

namespace stelvane {

void WindBlade::Describe(engine::Fields& fields) {
  fields.Object("spriteRenderer", _spriteRenderer);
  fields.Value("image", _image);
  fields.Value("upgradedImage", _upgradedImage);
}

void WindBlade::OnSpawned(const WindBladeSetting& setting, WindBladePool* pool) {
  // Drops subscriptions left from an earlier flight, so that a kill or a boundary report isn't
  // heard twice.
  Unsubscribe();
  _signalBus->Subscribe<MinionKilledSignal>(this, &WindBlade::OnMinionKilled);
  _killsHeard = true;
  _pool = pool;
  _isDestroy = false;
  _outOfBoundaryId = _outOfBoundary->OnOutOfBoundary().Add(GetHandle(), [this] { Dispose(); });

  _windBladeSetting = setting;
  _damageTimer = 0;
  _enemiesInRange.Clear();
  engine::Transform& transform = GetTransform();
  transform.SetPosition(setting.Position);
  transform.SetLocalScale(setting.Scale);

  if (_spriteRenderer) {
    const std::string& image = setting.IsDamageUpgrade ? _upgradedImage : _image;
    // A reused blade may already show the right image, and then it isn't set again.
    if (_spriteRenderer->Image() != image) _spriteRenderer->SetImage(image);
  }
}

void WindBlade::OnTriggerEnter(engine::Collider& other) {
  // Once the flight has ended, late contacts must not fill the list again.
  if (_isDestroy) return;
  _enemiesInRange.Add(other.GetGameObject().GetComponent<AttackableTarget>());
}

void WindBlade::OnTriggerExit(engine::Collider& other) {
  const AttackableTarget* target = other.GetGameObject().GetComponent<AttackableTarget>();
  // Only a target that is still an enemy is taken off as it leaves; one whose group has changed stays.
  if (!target || (!target->IsInGroup(AttackableGroup::Enemy) && !target->IsInGroup(AttackableGroup::All))) return;
  _enemiesInRange.Remove(target);
}

void WindBlade::OnMinionKilled(const MinionKilledSignal& signal) {
  if (signal.KilledMinion) _enemiesInRange.Remove(&signal.KilledMinion->Target());
}

void WindBlade::Update() {
  if (_isDestroy) return;
  const float delta = _clock->DeltaTime();
  engine::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  position.y += _windBladeSetting.Speed * delta;
  transform.SetPosition(position);

  _damageTimer += delta;
  // DamageFrequency is the time between ticks, not a rate: at 0.5 with frames of 0.25 s, every
  // second frame strikes. The timer starts at 0, so a new blade first waits a full tick; with
  // nobody inside it runs on, and the next enemy is hit without a further wait.
  if (_windBladeSetting.DamageFrequency > _damageTimer || _enemiesInRange.Count() == 0) return;
  _damageTimer = 0;
  _enemiesInRange.Attack(_windBladeSetting.Attack, [this](glm::vec3 at) {
    HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
  });
}

void WindBlade::Dispose() {
  if (_isDestroy) return;
  // Set before the flight ends, so a further call returns at once; only the next spawn clears it.
  _isDestroy = true;
  WindBladePool::EndFlight(*this, _pool);
}

void WindBlade::OnDespawned() {
  Unsubscribe();
  _pool = nullptr;
  _enemiesInRange.Clear();
}

// Can be called at any time and repeatedly: the flag and the id, where 0 means no subscription,
// let each part be undone once.
void WindBlade::Unsubscribe() {
  if (_killsHeard) _signalBus->TryUnsubscribe<MinionKilledSignal>(this, &WindBlade::OnMinionKilled);
  _killsHeard = false;
  if (_outOfBoundaryId) _outOfBoundary->OnOutOfBoundary().Remove(_outOfBoundaryId);
  _outOfBoundaryId = 0;
}

}  // namespace stelvane
