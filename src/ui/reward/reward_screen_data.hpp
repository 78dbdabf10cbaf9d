#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "progression/reward_info.hpp"

namespace stelvane {

/// Rewards just granted, in the order they are shown; at least one, and no more than the overlay's panels.
struct RewardGetterScreenData {
  std::vector<RewardInfo> RewardList;
  std::string Title;
  std::function<void()> OnClosed;
};

/// A stage's pay flying from the result screen's icons (world positions) to the home counters.
struct RewardReceivedScreenData {
  std::optional<RewardInfo> GoldReward;
  std::optional<RewardInfo> GemReward;
  glm::vec3 GoldStartPos{0, 0, 0};
  glm::vec3 GemStartPos{0, 0, 0};
};

struct SignInScreenData {
  /// Runs when the reward overlay that a claim opens is closed.
  std::function<void()> OnClaimed;
  /// Runs when the dialog is closed without a claim.
  std::function<void()> OnClosed;
};

}  // namespace stelvane
