#pragma once

#include <glm/vec3.hpp>

namespace stelvane {

/// What one ice spike is shot with: where the spell stands, the way it flies, how fast and how long, and its
/// damage.
struct IceSpikeSetting {
  glm::vec3 Position{0.0f};
  glm::vec3 FireDirection{0.0f, 1.0f, 0.0f};
  float Speed = 0;
  /// Seconds of game time the spike flies.
  float LifeTime = 0;
  double Attack = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
