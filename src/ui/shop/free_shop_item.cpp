/*
 * Runs the two free gem offers: one claim per waiting time and one per rewarded video up to a
 * daily limit. Initialize writes the amounts and then sets both offers from the flag and reward
 * systems, which hold the real state. After a claim or a video the gems are paid first, the card
 * is brought up to date and the reward screen opens. Callbacks from the countdown and the video
 * hold a Ref to the card and test it, since the card may be gone by then.
 */
#include "ui/shop/free_shop_item.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/stage_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/flags/daily_flag_scene.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/reward_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/countdown_timer.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void FreeShopItem::Describe(engine::Fields& fields) {
  fields.Object("freeButton", _freeButton);
  fields.Object("adFreeButton", _adFreeButton);
  fields.Object("txtFreeCount", _txtFreeCount);
  fields.Object("txtAdFreeCount", _txtAdFreeCount);
  fields.Object("txtRemainCount", _txtRemainCount);
  fields.Object("gemRemainCd", _gemRemainCd);
  fields.Object("txtFree", _txtFree);
}

void FreeShopItem::Awake() {
  // These two buttons are found by object name, so renaming the objects in the prefab disconnects
  // them. A missing object or component gives null, which the loops below skip.
  auto buttonNamed = [this](std::string_view name) -> UIButton* {
    engine::GameObject* object = GetGameObject().FindDeep(name);
    return object ? object->GetComponent<UIButton>() : nullptr;
  };
  _freeButtonEx = buttonNamed(FreeButtonExName);
  _adFreeButtonEx = buttonNamed(AdFreeButtonExName);
  for (UIButton* button : {_freeButton.Get(), _freeButtonEx.Get()}) {
    if (button) button->AddClickListener([this] { FreeGet(); });
  }
  for (UIButton* button : {_adFreeButton.Get(), _adFreeButtonEx.Get()}) {
    if (button) button->AddClickListener([this] { FreeGetByAd(); });
  }
}

void FreeShopItem::Initialize(const Rows& rows, int layerOrder) {
  (void)rows;
  ApplyLayerOrder(layerOrder);
  if (_txtFreeCount) _txtFreeCount->SetText(fmt::format("{}", _globalSetting->FreeGem));
  if (_txtAdFreeCount) _txtAdFreeCount->SetText(fmt::format("{}", _globalSetting->GemAddByAd));
  UpdateAdState();
  UpdateFreeState();
}

void FreeShopItem::UpdateAdState() {
  const std::int32_t used = _flagSystem->GetFlagCount(DailyFlagScene::FreeGems, 0);
  if (_txtRemainCount) {
    // Held at zero in case the count has passed the limit: a limit of 5 with 2 used shows 3, and
    // with 7 used shows 0 rather than -2.
    _txtRemainCount->SetText(fmt::format("{}", std::max(0, _globalSetting->GemAddLimitByAd - used)));
  }
  if (_adFreeButton) {
    _adFreeButton->SetInteractable(
        !_flagSystem->HasOverFlagLimit(DailyFlagScene::FreeGems, _globalSetting->GemAddLimitByAd));
  }
}

void FreeShopItem::SetFreeOpen(bool open) {
  for (UIButton* button : {_freeButton.Get(), _freeButtonEx.Get()}) {
    if (button) button->SetInteractable(open);
  }
  // The free label and the countdown take turns: exactly one of them is meant to be visible.
  if (_txtFree) _txtFree->SetActive(open);
  if (_gemRemainCd) _gemRemainCd->GetGameObject().SetActive(!open);
}

void FreeShopItem::UpdateFreeState() {
  // No earlier claim means there is nothing to wait for, so the offer opens without a countdown.
  if (!_rewardSystem->GetLatestGemReceivedTime()) {
    SetFreeOpen(true);
    return;
  }
  // Closing comes before the countdown starts: it activates the countdown's object, and the
  // callback's opening is not overwritten afterwards.
  SetFreeOpen(false);
  if (!_gemRemainCd) return;
  // The wait left, which the reward system keeps within one interval also when the clock was set back.
  Ref<FreeShopItem> self(this);
  _gemRemainCd->StartOnRemainTime(_rewardSystem->GetFreeGemRemainSeconds(), [self] {
    if (self) self->OnGemRemainTimeOut();
  });
}

// Only the look changes here; FreeGet asks the reward system again before it pays.
void FreeShopItem::OnGemRemainTimeOut() { SetFreeOpen(true); }

void FreeShopItem::FreeGet() {
  // The buttons grey while the claim waits; a tap that still arrives (two at once) is not paid twice.
  if (_rewardSystem->GetLatestGemReceivedTime() && _rewardSystem->GetFreeGemRemainSeconds() > 0) return;
  // Paid before the refresh, so that UpdateFreeState reads the state after this claim.
  _rewardSystem->ReceiveFreeGems();
  UpdateFreeState();
  _uiSystem->ShowScreen(
      RewardGetterScreen::ScreenName, UITier::TierC,
      RewardGetterScreenData{{{RewardType::Gem, static_cast<double>(_globalSetting->FreeGem)}}, {}, {}});
}

void FreeShopItem::FreeGetByAd() {
  // UpdateAdState greys only _adFreeButton, so its state is the gate for the second button too: a
  // tap there ends here once the limit is reached.
  if (!_adFreeButton || !_adFreeButton->interactable()) return;
  // Greyed before the video is requested, so a further tap is turned away by the test above.
  _adFreeButton->SetInteractable(false);
  Ref<FreeShopItem> self(this);
  // A watched video pays its gems even when the card is gone by the time its reward arrives.
  const bool shown = _adSystem->ShowRewardVideoAd([self, rewards = _rewardSystem.Get()] {
    if (self) {
      self->OnAdReward();
    } else {
      rewards->ReceiveFreeGemsByAd();
    }
  });
  if (!shown) {
    _uiSystem->ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                          CommonNoticeScreenData{_localizationSystem->GetText("UI/Ads/NotReadyTips")});
    // No video started, so no reward callback will refresh the button; it is opened again here for
    // another try.
    _adFreeButton->SetInteractable(true);
  }
}

void FreeShopItem::OnAdReward() {
  // Paid before UpdateAdState, so the remaining count and the button are worked out after this
  // video's reward.
  _rewardSystem->ReceiveFreeGemsByAd();
  UpdateAdState();
  _uiSystem->ShowScreen(
      RewardGetterScreen::ScreenName, UITier::TierC,
      RewardGetterScreenData{{{RewardType::Gem, static_cast<double>(_globalSetting->GemAddByAd)}}, {}, {}});
  // The report needs a stage; without a current one it is skipped, and the gems are already paid.
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->AdRewardReceived(*stage, AdScene);
}

}  // namespace stelvane
