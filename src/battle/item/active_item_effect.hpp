#pragma once

#include <cstdint>

namespace stelvane {

/// A running item effect and the game time it has left.
struct ActiveItemEffect {
  std::int32_t ItemId = 0;
  float RemainingTime = 0;
};

}  // namespace stelvane
