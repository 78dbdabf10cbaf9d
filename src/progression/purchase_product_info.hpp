#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/store_service.hpp"

namespace stelvane {

/// What the game knows of one product: its configured price and, once the store has answered, the store's
/// price texts and whether the player owns it. One record per product, shared by the shop, the packs, the
/// subscriptions and their screens, and written in place.
class PurchaseProductInfo {
 public:
  std::int32_t ProductId = 0;
  std::string ProductName;
  /// The store's localized price once it has answered, the configured one before.
  float Price = 0;
  /// The text that screens show; never empty.
  std::string LocalizedPriceStr;
  /// The configured price in US dollars, never changed.
  float ConfigPrice = 0;
  /// Owned: a non-consumable bought, or a subscription the store holds a receipt for.
  bool Active = false;
  std::string IsoCurrencyCode;
  std::string LocalizedDescription;
  std::string LocalizedTitle;
  std::optional<platform::SubscriptionDetails> SubscriptionInfo;
};

}  // namespace stelvane
