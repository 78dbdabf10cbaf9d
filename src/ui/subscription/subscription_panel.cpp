/*
 * Draws one subscription from the panel's own copy of its info and passes the claim and subscribe
 * clicks on to the systems. UpdateState chooses between two looks: a running subscription shows
 * the active mark and the claim, any other shows the price and the subscribe button with the claim
 * disabled. Initialize fills the copy and has to come before either click, since both work from
 * it.
 */
#include "ui/subscription/subscription_panel.hpp"

#include <fmt/format.h>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/subscription_system.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/subscription/subscription_purchase.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SubscriptionPanel::Describe(engine::Fields& fields) {
  fields.Object("claimButton", _claimButton);
  fields.Object("subButton", _subButton);
  fields.Object("claimState", _claimState);
  fields.Object("claimedState", _claimedState);
  fields.Object("activatedState", _activatedState);
  fields.Object("txtPrice", _txtPrice);
  fields.Object("txtRewardCount", _txtRewardCount);
  fields.Object("txtClaim", _txtClaim);
  fields.Object("claimButtonImg", _claimButtonImg);
  fields.Object("claimGemImg", _claimGemImg);
  fields.Object("claimBoardImg", _claimBoardImg);
  fields.Value("claimSprites", _claimSprites);
  fields.Value("boardSprites", _boardSprites);
}

void SubscriptionPanel::Awake() {
  if (_claimButton) _claimButton->AddClickListener([this] { Claim(); });
  if (_subButton) _subButton->AddClickListener([this] { Subscribe(); });
}

void SubscriptionPanel::Initialize(SubscriptionType type) {
  _subscriptionInfo = _subscriptionSystem->Get(type);
  if (_txtRewardCount) _txtRewardCount->SetText(fmt::format("{}", _subscriptionInfo.DailyGemReward));
  UpdateState();
}

void SubscriptionPanel::UpdateState() {
  if (_activatedState) _activatedState->SetActive(_subscriptionInfo.IsActivated);
  if (_subscriptionInfo.IsActivated) {
    if (_subButton) _subButton->GetGameObject().SetActive(false);
    // The order matters: this turns the claim button on, and SetClaimedState turns it off again if
    // the day's gems are already taken. The other way round, a claimed reward would leave the
    // button clickable.
    EnableClaimButton();
    SetClaimedState();
    return;
  }
  if (_subButton) _subButton->GetGameObject().SetActive(true);
  // Without a product the label is emptied, so no earlier price stays on it.
  if (_txtPrice) {
    _txtPrice->SetText(
        _subscriptionInfo.ProductInfo
            ? _localizationSystem->GetText("UI/Subscription/Monthly", _subscriptionInfo.ProductInfo->LocalizedPriceStr)
            : "");
  }
  DisableClaimButton();
}

namespace {
// With no entry at the index the image keeps the sprite it has, so a panel may leave its sprite
// lists empty.
void Look(engine::Image* image, const std::vector<std::string>& sprites, std::size_t index) {
  if (!image || index >= sprites.size()) return;
  image->SetSpriteAddress(sprites[index]);
  // Asked for now rather than at the next drawing, so that drawing finds it.
  (void)image->CurrentSprite();
}
}  // namespace

void SubscriptionPanel::EnableClaimButton() {
  if (_claimButton) _claimButton->SetInteractable(true);
  Look(_claimButtonImg.Get(), _claimSprites, 0);
  if (_claimGemImg) _claimGemImg->SetGreyed(false);
  Look(_claimBoardImg.Get(), _boardSprites, 0);
  if (_txtRewardCount) _txtRewardCount->SetColor(kEnabledCountColor);
  if (_txtClaim) {
    // Only the alpha is changed, so the label keeps its own colour; the disabled look sets the
    // same alpha to one half.
    engine::Color color = _txtClaim->GetColor();
    color.a = 1;
    _txtClaim->SetColor(color);
  }
}

void SubscriptionPanel::DisableClaimButton() {
  if (_claimButton) _claimButton->SetInteractable(false);
  Look(_claimButtonImg.Get(), _claimSprites, 1);
  if (_claimGemImg) _claimGemImg->SetGreyed(true);
  Look(_claimBoardImg.Get(), _boardSprites, 1);
  if (_txtRewardCount) _txtRewardCount->SetColor(kDisabledCountColor);
  if (_txtClaim) {
    engine::Color color = _txtClaim->GetColor();
    color.a = 0.5f;
    _txtClaim->SetColor(color);
  }
}

// Shows exactly one of the two state objects. Sprites and colours are left alone, so after a claim
// the button cannot be pressed but keeps its enabled look.
void SubscriptionPanel::SetClaimedState() {
  const bool claimed = _subscriptionInfo.HasRewardClaimed;
  if (_claimButton) _claimButton->SetInteractable(!claimed);
  if (_claimState) _claimState->SetActive(!claimed);
  if (_claimedState) _claimedState->SetActive(claimed);
}

void SubscriptionPanel::Claim() {
  const std::optional<RewardInfo> reward = _subscriptionSystem->ClaimDailyReward(_subscriptionInfo);
  // Without a reward the panel stays as it is and no reward screen opens.
  if (!reward) return;
  SetClaimedState();
  _uiSystem->ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC, RewardGetterScreenData{{*reward}, {}, {}});
}

void SubscriptionPanel::Subscribe() {
  // The purchase may end after the panel is destroyed; the Ref then tests false and the callback
  // does nothing. The purchase object is a temporary that ends with this statement, so the
  // callback relies on nothing but the Ref.
  Ref<SubscriptionPanel> self(this);
  SubscriptionPurchase(*_subscriptionSystem, *_uiSystem, *_analysisSystem, *_stageSystem)
      .Start(_subscriptionInfo, [self] {
        if (!self) return;
        // The offer is a copy: the subscription's new state is read again.
        self->_subscriptionInfo = self->_subscriptionSystem->Get(self->_subscriptionInfo.SubscriptionType);
        self->UpdateState();
      });
}

}  // namespace stelvane
