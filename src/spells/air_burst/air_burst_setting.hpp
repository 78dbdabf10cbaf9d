#pragma once

#include <glm/vec3.hpp>

namespace stelvane {

/// What the air burst strikes with: its radius, where the spell stands, its damage and whether the doubled
/// look is on.
struct AirBurstSetting {
  float BurstRange = 0;
  glm::vec3 Position{0.0f};
  double Attack = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
