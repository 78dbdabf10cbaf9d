#pragma once

#include <cstdint>
#include <optional>

#include "progression/minion_killed_reward_info.hpp"

namespace stelvane {

/// A minion kind's entry in the codex, shared with the codex screens, which see it refreshed.
struct MinionCodexInfo {
  std::int32_t MinionId = 0;
  bool HasRegistered = false;
  /// The saved kills by the Stelvane.
  std::int32_t KilledCount = 0;
  /// The kills the current level asks for; 0 when no level is left.
  std::int32_t TotalCount = 0;
  /// The next level to claim; none when no level is left.
  std::optional<MinionKilledRewardInfo> RewardInfo;
};

}  // namespace stelvane
