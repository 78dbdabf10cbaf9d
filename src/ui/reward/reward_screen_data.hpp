#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "progression/reward_info.hpp"
#include "ui/home/sign_in_screen_data.hpp"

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

}  // namespace stelvane
