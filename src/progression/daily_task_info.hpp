#pragma once

#include <cstdint>
#include <optional>

#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"

namespace stelvane {

/// One daily task: a row of the task table with today's progress and claim state.
struct DailyTaskInfo {
  std::int32_t Id = 0;
  DailyTaskType Type = DailyTaskType::None;
  std::int32_t Group = 0;
  /// The target count.
  std::int32_t Param = 0;
  std::int32_t Progress = 0;
  std::optional<::stelvane::RewardInfo> RewardInfo;
  bool HasClaimed = false;
};

}  // namespace stelvane
