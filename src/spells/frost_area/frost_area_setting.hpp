#pragma once

#include <glm/vec3.hpp>

namespace stelvane {

/// What one frost area is released with: its damage per tick, the slow it hands to each minion it hits (for
/// how long, and by how much the minion's speed rate drops), where it starts, how fast it rises and whether
/// the doubled look is on.
struct FrostAreaSetting {
  double Attack = 0;
  float FrozenTime = 0;
  float SlowRate = 0;
  glm::vec3 Position{0.0f};
  float Speed = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
