#pragma once

#include <glm/vec3.hpp>

namespace stelvane {

/// What one wind blade is sent with: its damage per tick, where the spell stands, its size, its speed and the
/// rhythm of its ticks.
struct WindBladeSetting {
  double Attack = 0;
  glm::vec3 Position{0.0f};
  glm::vec3 Scale{1.0f};
  float Speed = 0;
  /// Seconds of game time between two ticks.
  float DamageFrequency = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
