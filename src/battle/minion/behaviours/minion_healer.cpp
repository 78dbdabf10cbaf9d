/*
 * Heals the surrounding minions in pulses: a timer runs down in OnUpdate, and Heal then searches,
 * heals and plays the effect at the size of the reach.
 */
#include "battle/minion/behaviours/minion_healer.hpp"

#include "battle/combat/health.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MinionHealer::Describe(engine::Fields& fields) {
  fields.Value("healRadius", _healRadius);
  fields.Value("healPercentagePerSecond", _healPercentagePerSecond);
  fields.Value("healInterval", _healInterval);
  fields.Value("ratio", _ratio);
  fields.Object("healEffect", _healEffect);
}

void MinionHealer::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _scaleHandler = &minion.ScaleHandler();
}

// Set anew for each life, so the first pulse comes a full interval after the spawn.
void MinionHealer::OnEnableBehavior() { _healTimer = _healInterval; }

void MinionHealer::OnUpdate() {
  _healTimer -= _clock->DeltaTime();
  if (_healTimer > 0) return;
  _healTimer = _healInterval;
  Heal();
}

void MinionHealer::Heal() {
  const float radius = _healRadius * _scaleHandler->CurrentScale();
  const glm::vec3 at = CachedTransform->Position();
  _nearby.Find(*_contacts, {at.x, at.y}, radius);
  for (Minion* minion : _nearby.Found()) {
    Health& health = minion->GetHealth();
    // The whole share is given per pulse: a maximum of 500 at 0.02 gains 10.
    health.Heal(health.MaxHealth() * _healPercentagePerSecond);
  }
  if (!_healEffect) return;
  // Follows the scaled reach: radius 5 at scale 1.5 gives 7.5, and ratio 0.4 makes the effect 3
  // wide in local scale.
  const float size = radius * _ratio;
  _healEffect->GetTransform().SetLocalScale({size, size, 1});
  _healEffect->GetGameObject().SetActive(true);
  _healEffect->Play();
}

}  // namespace stelvane
