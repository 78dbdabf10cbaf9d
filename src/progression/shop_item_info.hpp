#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progression/economy_types.hpp"

namespace stelvane {

class PurchaseProductInfo;

/// One entry of the shop's catalogue, shared by the shop and its cards.
struct ShopItemInfo {
  std::int32_t Id = 0;
  /// A localization key.
  std::string ItemName;
  /// Picks the card template.
  std::int32_t Style = 0;
  std::vector<::stelvane::ItemType> ItemType;
  /// Parallel to `ItemType`; for a spell the spell's id.
  std::vector<std::int32_t> ItemCount;
  std::int32_t FreeLimitDaily = 0;
  bool CanPurchaseMultiply = false;
  /// None for a free entry, which is not sold through the store.
  PurchaseProductInfo* ProductInfo = nullptr;
  std::int32_t Order = 0;
  std::int32_t Group = 0;
};

/// The entries of one card of the shop, in table order.
struct ShopItemGroupInfo {
  std::int32_t Group = 0;
  const std::vector<std::shared_ptr<ShopItemInfo>>* ShopItemInfos = nullptr;
};

}  // namespace stelvane
