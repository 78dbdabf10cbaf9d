#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "spells/magic_property.hpp"

namespace stelvane {

/// What a spell behaviour is configured with for a battle. `Properties` is the level row's own list, shared,
/// so it stays valid for a spell object that keeps its last setting after the row's chunk was dropped.
struct MagicSetting {
  std::int32_t MagicId = 0;
  /// None for the spells that have no constant property.
  std::optional<std::vector<MagicProperty>> ConstantProperties;
  std::shared_ptr<const std::vector<MagicProperty>> Properties;
};

}  // namespace stelvane
