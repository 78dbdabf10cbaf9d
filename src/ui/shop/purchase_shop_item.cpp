/*
 * Carries one shop row through a purchase: it reports the click, covers the screen, calls the shop
 * system and handles the answer. The answer may come after the card is gone, so the callback tests
 * self before touching the card and reaches the systems through its own captures. On success the
 * reward screen leads on to OnCompleted; on failure the failure screen opens.
 */
#include "ui/shop/purchase_shop_item.hpp"

#include "battle/stage/stage_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

// With PriceOf, lets a row without a product still be reported, as product -1 at price 0.
std::int32_t PurchaseShopItem::ProductIdOf(const PurchaseProductInfo* product) {
  return product ? product->ProductId : -1;
}

float PurchaseShopItem::PriceOf(const PurchaseProductInfo* product) { return product ? product->ConfigPrice : 0; }

void PurchaseShopItem::Buy(const std::shared_ptr<ShopItemInfo>& row) {
  if (!row) return;
  // The click is announced and reported before the product test, so a tap on a row that cannot be
  // bought yet still counts.
  if (OnPurchaseClicked) OnPurchaseClicked(row->Id);
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) {
    _analysisSystem->OnPurchaseClick(*stage, ProductIdOf(row->ProductInfo), PriceOf(row->ProductInfo));
  }
  if (!row->ProductInfo) return;
  // Must follow the product test: the mask is hidden only in the purchase callback, which an early
  // return would never reach.
  _uiSystem->ShowLoadingMask();
  Ref<PurchaseShopItem> self(this);
  // The mask goes whatever became of the card, or nothing could be touched again.
  _shopSystem->Buy(*row,
                   [self, row, ui = _uiSystem.Get(), analysis = _analysisSystem.Get(), stages = _stageSystem.Get()](
                       bool success, const std::string& orderId, const std::string& message) {
                     ui->HideLoadingMask();
                     // Asked again here, since the stage may have changed since the click.
                     const StageInfo* stage = stages->CurrentStageInfo();
                     const std::int32_t productId = ProductIdOf(row->ProductInfo);
                     if (success) {
                       if (self) self->GrantReward(*row);
                       // Tested again because GrantReward opens a screen in between.
                       if (self && self->OnPurchaseSucceed) self->OnPurchaseSucceed(row->Id, orderId);
                       if (stage) analysis->OnPurchaseSuccess(*stage, productId, orderId, PriceOf(row->ProductInfo));
                     } else {
                       ui->ShowScreen(FailedScreenName, UITier::TierC);
                       if (self && self->OnPurchaseFailed) self->OnPurchaseFailed(row->Id, message);
                       if (stage) analysis->OnPurchaseFailed(*stage, productId, message);
                     }
                   });
}

void PurchaseShopItem::GrantReward(const ShopItemInfo& row) {
  std::vector<RewardInfo> rewards = ShopSystem::RewardsOf(row.ItemType, row.ItemCount);
  // With nothing to show no screen opens, and OnCompleted is not called either.
  if (rewards.empty()) return;
  // The callback outlives this call, so it keeps its own copy of the rewards and tests that the
  // card still exists.
  Ref<PurchaseShopItem> self(this);
  _uiSystem->ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                        RewardGetterScreenData{rewards, {}, [self, rewards] {
                                                 if (self && self->OnCompleted) self->OnCompleted(rewards);
                                               }});
}

void PurchaseShopItem::ShowFailed() { _uiSystem->ShowScreen(FailedScreenName, UITier::TierC); }

}  // namespace stelvane
