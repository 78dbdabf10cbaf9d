#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stelvane {

/// What the beam is set up with: its damage per tick, its place under the spell, the spell it follows by
/// being its child, how long a burst lasts, the rhythm of its ticks and whether the doubled look is on.
struct LaserBeamSetting {
  double Attack = 0;
  glm::vec3 Position{0.0f};
  engine::Ref<engine::Transform> Follower;
  float DamageDuration = 0;
  float DamageFrequency = 0;
  bool IsDamageUpgrade = false;
};

/// The visual objects that together draw one look of the beam.
struct LaserBeanEffectView {
  std::vector<engine::Ref<engine::GameObject>> Effects;
};

}  // namespace stelvane
