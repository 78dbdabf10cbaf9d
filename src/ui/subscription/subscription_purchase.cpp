/*
 * Carries one subscription purchase from the click to the store's answer. It reports the click,
 * masks the screen and hands the offer to the subscription system; the callback lifts the mask,
 * then runs the caller's continuation or shows the failure notice. Each analytics event is sent
 * only if a stage is current at that moment.
 */
#include "ui/subscription/subscription_purchase.hpp"

#include "battle/stage/stage_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/subscription_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/shop/purchase_shop_item.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SubscriptionPurchase::Start(VipSubscriptionInfo& offer, std::function<void()> onSucceeded) {
  if (!offer.ProductInfo) return;
  const std::int32_t productId = offer.ProductInfo->ProductId;
  const float price = offer.ProductInfo->ConfigPrice;
  if (const StageInfo* stage = _stages.CurrentStageInfo()) _analysis.OnPurchaseClick(*stage, productId, price);
  _ui.ShowLoadingMask();
  // The callback holds pointers to the systems and copies of the product values, not `this` or
  // `offer`, so a temporary SubscriptionPurchase may be gone when the answer comes.
  _subscriptions.Subscribe(offer, [ui = &_ui, analysis = &_analysis, stages = &_stages, productId, price,
                                   onSucceeded = std::move(onSucceeded)](bool success, const std::string& orderId,
                                                                         const std::string& message) {
    ui->HideLoadingMask();
    // Looked up again, since the stage of the click may have ended by now.
    const StageInfo* stage = stages->CurrentStageInfo();
    if (success) {
      if (onSucceeded) onSucceeded();
      if (stage) analysis->OnPurchaseSuccess(*stage, productId, orderId, price);
    } else {
      ui->ShowScreen(PurchaseShopItem::FailedScreenName, UITier::TierC);
      if (stage) analysis->OnPurchaseFailed(*stage, productId, message);
    }
  });
}

}  // namespace stelvane
