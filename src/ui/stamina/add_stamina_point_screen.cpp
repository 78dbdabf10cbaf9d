/*
 * Trades a rewarded video or gems for stamina, with the amounts, the gem cost and the daily video
 * limit taken from the global setting. A show refreshes the labels and opens the video button only
 * while videos are left. The gem trade is settled within the click, whereas the video's reward
 * arrives in a callback that may outlive the screen. Both grant the stamina first, then report to
 * analytics, then close.
 */
#include "ui/stamina/add_stamina_point_screen.hpp"

#include <string>

#include "battle/stage/stage_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/label.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/stamina_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency_board.hpp"
#include "ui/shop_screen_data.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void AddStaminaPointScreen::Describe(engine::Fields& fields) {
  fields.Object("gemBoard", _gemBoard);
  fields.Object("spByFreeText", _spByFreeText);
  fields.Object("spByGemText", _spByGemText);
  fields.Object("remainText", _remainText);
  fields.Object("gemCostText", _gemCostText);
  fields.Object("exchangeButton", _exchangeButton);
  fields.Object("freeButton", _freeButton);
  fields.Object("closeButton", _closeButton);
}

void AddStaminaPointScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_freeButton) _freeButton->AddClickListener([this] { ExchangeByVideo(); });
  if (_exchangeButton) _exchangeButton->AddClickListener([this] { ExchangeByGem(); });
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
}

// A limit of 5 with 2 videos counted leaves 3. The result is not clamped: a count above the limit
// gives a negative number, which OnShow treats as none left.
int AddStaminaPointScreen::VideosLeft() const {
  return _globalSetting->SpAddLimitByAd - _flagSystem->GetFlagCount(DailyFlagScene::AddStaminaPointByAd, 0);
}

void AddStaminaPointScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const GlobalSetting& setting = *_globalSetting;
  if (_gemBoard) _gemBoard->Init(_currencySystem->Get(CurrencyType::Gem));
  if (_spByFreeText) _spByFreeText->SetText(std::to_string(setting.SpAddByAd));
  if (_spByGemText) _spByGemText->SetText(std::to_string(setting.SpAddByGem));
  if (_gemCostText) _gemCostText->SetText(std::to_string(setting.GemCostForSp));
  const int left = VideosLeft();
  const bool any = left > 0;
  if (_remainText) {
    _remainText->SetText(_localizationSystem->GetText(any ? "UI/Stamina/RemainCount" : "UI/Stamina/RemainCountDisable",
                                                      left, setting.SpAddLimitByAd));
  }
  if (_freeButton) _freeButton->SetInteractable(any);
  // Gems have no daily limit, and whether the player has enough is settled at the click.
  if (_exchangeButton) _exchangeButton->SetInteractable(true);
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->EnterAdScene(*stage, AdScene);
}

void AddStaminaPointScreen::ExchangeByVideo() {
  // The button's own state is the guard, so a direct call is refused too when no video is left or
  // one is already under way.
  if (!_freeButton || !_freeButton->interactable()) return;
  // Switched off before the ad is requested, so a second click cannot ask for another while this
  // one runs.
  _freeButton->SetInteractable(false);
  // The video is paid for even should the dialog be gone by the time it ends.
  const bool shown =
      _adSystem && _adSystem->ShowRewardVideoAd([self = Ref<AddStaminaPointScreen>(this), flags = _flagSystem.Get(),
                                                 stamina = _staminaSystem.Get(), analysis = _analysisSystem.Get(),
                                                 stages = _stageSystem.Get(), limit = _globalSetting->SpAddLimitByAd] {
        // Counted first, so that the limit check further down already includes this video.
        flags->AddFlagCount(DailyFlagScene::AddStaminaPointByAd, limit);
        stamina->AddSpByAd();
        if (const StageInfo* stage = stages->CurrentStageInfo()) analysis->AdRewardReceived(*stage, AdScene);
        if (!self) return;
        if (self->_freeButton)
          self->_freeButton->SetInteractable(!flags->HasOverFlagLimit(DailyFlagScene::AddStaminaPointByAd, limit));
        self->Close();
      });
  if (shown) return;
  GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                           CommonNoticeScreenData{_localizationSystem->GetText("UI/Ads/NotReadyTips")});
  // No video was shown, so none is counted and the player may try again.
  _freeButton->SetInteractable(true);
}

void AddStaminaPointScreen::ExchangeByGem() {
  const GlobalSetting& setting = *_globalSetting;
  // Stamina is added only once Sub reports the cost as paid. On a refusal this screen stays open
  // under the shop, so the player can come back to the trade.
  if (!_currencySystem->Sub(CurrencyType::Gem, setting.GemCostForSp)) {
    GetUISystem().ShowScreen(ShopScreenData::ScreenName, UITier::TierB);
    return;
  }
  _staminaSystem->AddSp(setting.SpAddByGem);
  _analysisSystem->OnGemUse(GemScene, setting.GemCostForSp);
  Close();
}

}  // namespace stelvane
