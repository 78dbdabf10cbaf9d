/*
 * Offers the one subscription whose type the derived screen passes to the constructor. OnShow
 * takes its current info from the subscription system, UpdateState turns that into the button and
 * the price, and Subscribe hands the same info to the purchase and reads it anew on success.
 */
#include "ui/subscription/vip_offer_screen.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/subscription_system.hpp"
#include "ui/subscription/subscription_purchase.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void VipOfferScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("subButton", _subButton);
  fields.Object("txtPrice", _txtPrice);
}

void VipOfferScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_subButton) _subButton->AddClickListener([this] { Subscribe(); });
}

void VipOfferScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  _subscriptionInfo = _subscriptionSystem->Get(_type);
  UpdateState();
}

void VipOfferScreen::UpdateState() {
  const bool subscribed = _subscriptionInfo.IsActivated;
  if (_subButton) _subButton->GetGameObject().SetActive(!subscribed);
  // A running subscription leaves the price label untouched; an offer without a product empties
  // it.
  if (subscribed || !_txtPrice) return;
  _txtPrice->SetText(
      _subscriptionInfo.ProductInfo
          ? _localizationSystem->GetText("UI/Subscription/Monthly", _subscriptionInfo.ProductInfo->LocalizedPriceStr)
          : "");
}

void VipOfferScreen::Subscribe() {
  // The answer may come after this screen is gone, so the callback holds a Ref and tests it before
  // use instead of capturing `this`.
  Ref<VipOfferScreen> self(this);
  SubscriptionPurchase(*_subscriptionSystem, GetUISystem(), *_analysisSystem, *_stageSystem)
      .Start(_subscriptionInfo, [self] {
        if (!self) return;
        // Read again so that UpdateState works from what the system holds after the purchase, not
        // from the info of the last show.
        self->_subscriptionInfo = self->_subscriptionSystem->Get(self->_type);
        self->UpdateState();
        self->Close();
      });
}

}  // namespace stelvane
