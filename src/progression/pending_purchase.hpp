#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"
#include "framework/composition/game_signals.hpp"
#include "progression/economy_types.hpp"
#include "progression/purchase_callback.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/purchase_system.hpp"

namespace stelvane {

// The store answers the shop's and the packs' purchases the same way. `item` is what is being bought (a pointer,
// raw or shared, empty when nothing is pending) and `callback` the screen that asked; both are emptied before
// anyone hears, so an asker may start the next purchase from its callback.

/// A purchase that the store would not even start: the asker hears of the failure.
template <typename Item>
void FailPendingPurchase(Item& item, PurchaseCallback& callback) {
  PurchaseCallback asker = std::move(callback);
  item = Item{};
  callback = nullptr;
  if (asker) asker(false, "", "purchase failed!");
}

/// The store's answer: one for another product is not this purchase's and changes nothing. Otherwise the asker
/// hears first, as its card expects, and what it does cannot keep the player from the goods; then a success is
/// granted through `grant`, once per order id.
template <typename Item, typename Grant>
void AnswerPendingPurchase(Item& item, PurchaseCallback& callback, const IAPBuyProductCompletedSignal& signal,
                           PurchaseSystem& purchases, engine::Log& log, std::string_view what, Grant&& grant) {
  if (!item) return;
  if (item->ProductInfo && signal.ProductInfo && item->ProductInfo->ProductId != signal.ProductInfo->ProductId) return;
  Item bought = std::move(item);
  PurchaseCallback asker = std::move(callback);
  item = Item{};
  callback = nullptr;
  const bool success = signal.Status == IAPOperationStatus::Success;
  if (asker) {
    try {
      asker(success, signal.OrderId, signal.Message);
    } catch (const std::exception& error) {
      log.Error("A {} purchase's callback failed: {}", what, error.what());
    }
  }
  if (success && purchases.ClaimOrder(signal.OrderId)) grant(*bought);
}

}  // namespace stelvane
