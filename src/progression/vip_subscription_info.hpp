#pragma once

#include <cstdint>

#include "progression/economy_types.hpp"

namespace stelvane {

class PurchaseProductInfo;

/// The offer of one subscription as a screen shows it; a fresh record at every look-up.
struct VipSubscriptionInfo {
  ::stelvane::SubscriptionType SubscriptionType = ::stelvane::SubscriptionType::None;
  PurchaseProductInfo* ProductInfo = nullptr;
  std::int32_t DailyGemReward = 0;
  bool IsActivated = false;
  bool HasRewardClaimed = false;
};

}  // namespace stelvane
