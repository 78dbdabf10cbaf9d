#pragma once

#include <cstdint>

namespace stelvane {

/// Where a slow of the Stelvane comes from; each source slows it at most once at a time.
enum class StelvaneDebuffType : std::int32_t { None = 0, ItemSlow = 1, MinionSlow = 2 };

/// One slow of the Stelvane: a factor on its speed.
struct StelvaneDebuff {
  StelvaneDebuffType DebuffType = StelvaneDebuffType::None;
  float Multiplier = 1;
};

}  // namespace stelvane
