#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace stelvane {

/// What one fire ball of a volley is launched with: where the spell stands, its place in the row, its speed
/// and its damage.
struct FireBallSetting {
  glm::vec3 Position{0.0f};
  /// Degrees about the screen's normal.
  float Rotation = 0;
  glm::vec3 Scale{1.0f};
  float Speed = 0;
  std::int32_t Index = 0;
  std::int32_t FireCount = 1;
  double Attack = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
