#pragma once

#include <cstdint>
#include <vector>

#include "progression/economy_types.hpp"

namespace stelvane {

class PurchaseProductInfo;

/// One pack of the pack table, shared by the pack system and its screen.
struct PackItemInfo {
  std::int32_t Id = 0;
  std::vector<::stelvane::ItemType> ItemType;
  /// Parallel to `ItemType`; for a spell the spell's id.
  std::vector<std::int32_t> ItemCount;
  bool CanPurchaseMultiply = false;
  PurchaseProductInfo* ProductInfo = nullptr;
};

}  // namespace stelvane
