#pragma once

#include <cmath>
#include <cstdint>

namespace stelvane {

/// One kind of minion as its catalogue row gives it. Shared by reference and never changed after loading;
/// its id also names the kind's object template and its codex entry.
struct MinionInfo {
  std::int32_t Id = 0;
  /// Kept from the table; nothing reads it.
  std::int32_t MinionType = 0;
  /// World units per second.
  std::int32_t BaseSpeed = 0;
  /// The scale of a minion that carries no share of its wave's hit points.
  float BaseScale = 1;
  /// How the scale grows with the share of the wave's hit points the minion carries.
  float SizeChange = 0;
  /// The relative change of the speed while the minion is being hit.
  float HitSpeedChange = 0;
  /// Start directions in whole degrees about the screen normal, 0 up the screen: from the minimum up to but
  /// not including the maximum (exactly the minimum when both are equal).
  std::int32_t MinMoveAngle = 0;
  std::int32_t MaxMoveAngle = 0;

  /// The speed while being hit, rounded up.
  std::int32_t HitSpeed() const {
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(BaseSpeed) * (1.0 + HitSpeedChange)));
  }
};

}  // namespace stelvane
