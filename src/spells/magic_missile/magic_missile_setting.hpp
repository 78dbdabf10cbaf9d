#pragma once

#include <glm/vec3.hpp>

#include "battle/unit/unit.hpp"
#include "engine/scene/ref.hpp"

namespace stelvane {

/// What one homing missile is launched with: its damage, the slot it starts from (where it looks for a new
/// target when its own is gone), how fast it turns and flies, its first target and whether the doubled look
/// is on.
struct MagicMissileSetting {
  double Attack = 0;
  glm::vec3 Position{0.0f};
  /// Degrees per second.
  float RotationSpeed = 0;
  float Speed = 0;
  engine::Ref<Unit> AttackTarget;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
