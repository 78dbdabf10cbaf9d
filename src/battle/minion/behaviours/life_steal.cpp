/*
 * Drains a neighbour's hit points into this minion's own, a little every frame while it is hurt.
 * Choosing and draining fall in separate updates: one finds a target and shows the beam, the next
 * begins to take from it. The target reference and the beam are dropped together, so the beam does
 * not outlast the drain.
 */
#include "battle/minion/behaviours/life_steal.hpp"

#include <cmath>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/effects/life_steal_effect.hpp"
#include "battle/minion/minion.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void LifeSteal::Describe(engine::Fields& fields) {
  fields.Value("stealRadius", _stealRadius);
  fields.Value("stealPercentagePerSecond", _stealPercentagePerSecond);
  fields.Object("lifeStealEffect", _lifeStealEffect);
}

void LifeSteal::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _health = &minion.GetHealth();
  HideBeam();
}

void LifeSteal::OnUpdate() {
  if (_health->IsFullHealth()) {
    HideBeam();
    _target.Reset();
    return;
  }
  if (!_target) {
    ChooseTarget();
    return;
  }
  Health& target = *_target;
  const glm::vec3 from = CachedTransform->Position();
  const glm::vec3 to = target.GetTransform().Position();
  // Reach is tested per axis, a square, while the search uses a circle. With radius 5, a target at
  // offset (4, 4) is 5.7 away and is still held.
  const bool inReach = std::abs(to.x - from.x) <= _stealRadius && std::abs(to.y - from.y) <= _stealRadius;
  if (!target.IsAlive() || !inReach) {
    HideBeam();
    _target.Reset();
    return;
  }
  // A share of the target's maximum, not of what it has left: 1000 at 0.02 over a 0.016 s frame
  // takes 0.32.
  const double amount = target.MaxHealth() * _stealPercentagePerSecond * _clock->DeltaTime();
  target.TakeDamage(amount);  // may kill it, which the player is credited with
  _health->Heal(amount);
  // Tested again because the damage above may have ended the target's life; the last heal still
  // counts.
  if (!_target) {
    HideBeam();
    return;
  }
  if (_lifeStealEffect) _lifeStealEffect->Show(*CachedTransform, target.GetTransform());
}

void LifeSteal::ChooseTarget() {
  const glm::vec3 at = CachedTransform->Position();
  _nearby.Find(*_contacts, {at.x, at.y}, _stealRadius);
  std::vector<Health*> candidates;
  for (Minion* minion : _nearby.Found()) {
    if (minion->GetComponent<LifeSteal>()) continue;
    candidates.push_back(&minion->GetHealth());
  }
  if (candidates.empty()) {
    HideBeam();
    return;
  }
  // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
  Health* target = candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
  _target = target;
  if (!_lifeStealEffect) return;
  _lifeStealEffect->GetGameObject().SetActive(true);
  _lifeStealEffect->Show(*CachedTransform, target->GetTransform());
}

void LifeSteal::OnDisableBehavior() {
  _target.Reset();
  HideBeam();
}

void LifeSteal::HideBeam() {
  if (_lifeStealEffect) _lifeStealEffect->GetGameObject().SetActive(false);
}

}  // namespace stelvane
