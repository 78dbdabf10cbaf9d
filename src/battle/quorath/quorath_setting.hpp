#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

#include "engine/render/draw_types.hpp"

namespace stelvane {

/// What the enemy system hands the boss at each phase. Pictures are ids of the picture catalogue.
struct QuorathSetting {
  std::int32_t QuorathId = 0;
  std::optional<std::int32_t> QuorathImage;
  std::optional<std::int32_t> QuorathNextStateImage;
  std::int32_t Attack = 10;
  /// World units a second while roaming.
  float MoveSpeed = 1;
  double Hp = 0;
  /// Where it enters from and returns to.
  glm::vec3 Position{0.0f};
  glm::quat Rotation{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Scale{1.0f};
  /// The roaming box: (x min, y min, width, height) in world units.
  engine::RectF MoveBoundary;
  bool IsTraining = false;
};

}  // namespace stelvane
