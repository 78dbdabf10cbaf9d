#pragma once

#include <cstdint>

#include "spells/magic_types.hpp"

namespace stelvane {

/// A spell's catalogue row together with the player's state of it. One shared record per row, owned by the
/// spell service for the run; screens hold it by reference and see its level and marks change.
struct MagicInfo {
  std::int32_t Id = 0;
  stelvane::MagicGroupType MagicGroupType = stelvane::MagicGroupType::Primary;
  MagicUnlockType UnlockType = MagicUnlockType::Default;
  /// For `ByStage`: the normal stage whose win unlocks the spell, by the user type at loading; else 0.
  std::int32_t UnlockStage = 0;
  /// The saved level, or 1 when none is saved.
  std::int32_t CurrentLevel = 1;
  bool IsEquipped = false;
  bool IsUnlock = false;
  /// Levels are served below this bound only, so the highest level reached is one less.
  std::int32_t MaxLevel = 0;
};

}  // namespace stelvane
