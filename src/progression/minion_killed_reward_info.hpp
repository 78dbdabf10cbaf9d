#pragma once

#include <cstdint>

#include "progression/reward_info.hpp"

namespace stelvane {

/// One kill-reward level of the minion codex; the same levels apply to every minion.
struct MinionKilledRewardInfo {
  /// The level, from 1.
  std::int32_t Id = 0;
  /// The minion's total kills at which this level can be claimed.
  std::int32_t KilledCount = 0;
  /// Always gems.
  stelvane::RewardInfo RewardInfo;
  /// The detail screen shows a rewarded video before the claim.
  bool NeedRewardVideo = false;
};

}  // namespace stelvane
