#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace stelvane {

/// One minion as it is spawned. Copied wherever it goes; a minion keeps its own copy for its whole life.
struct MinionSetting {
  std::int32_t MinionId = 0;
  /// The contact damage the minion deals.
  std::int32_t Attack = 0;
  /// Hit points at spawn, both the maximum and the current.
  double HP = 0;
  /// Applied to the speed rate, which starts at 1.
  float SpeedRateDelta = 0;
  /// World units per second.
  float Speed = 0;
  /// The speed while being hit.
  std::int32_t BeHitSpeed = 0;
  /// Seconds for which a hit keeps the minion at `BeHitSpeed`.
  float BeHitSpeedChangeTime = 0;
  /// Start direction bounds in degrees; the maximum is excluded.
  std::int32_t MinMoveAngle = 0;
  std::int32_t MaxMoveAngle = 0;
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  /// The origin scale given to the minion's scale handler.
  float Scale = 1;
  /// A size buff applied at spawn when above 0.
  float ScaleRate = 0;
  bool CanKnockBack = false;
  bool EnableBehavior = false;
};

}  // namespace stelvane
