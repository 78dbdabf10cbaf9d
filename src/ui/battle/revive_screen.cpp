/*
 * Offers a revive against a countdown and turns the first answer into one callback. Each way to
 * revive ends in Revived, while declining and running out of time end in Close. Both paths pass
 * through Decide, which lets one caller through and kills the countdown. The video and the shop
 * pause the countdown and resume it by routines. Callbacks that outlive an offer carry its show
 * number and are ignored once that number or _decided has moved on.
 */
#include "ui/battle/revive_screen.hpp"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/stage/stage_system.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/currency_board.hpp"
#include "ui/shop_screen_data.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {
// These numbers are sent to analytics as "revivetype", so changing one changes the meaning of the
// reported data.
enum ReviveType { ByVideo = 1, ByGems = 2, ByPrivilege = 3 };
}

void ReviveScreen::Describe(engine::Fields& fields) {
  fields.Object("gemBar", _gemBar);
  fields.Object("countdownText", _countdownText);
  fields.Object("gemCostText", _gemCostText);
  fields.Object("buttonPanel", _buttonPanel);
  fields.Object("freeButton", _freeButton);
  fields.Object("costButton", _costButton);
  fields.Object("closeButton", _closeButton);
  fields.Object("vipButton", _vipButton);
}

void ReviveScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_freeButton) _freeButton->AddClickListener([this] { ReviveByVideo(); });
  if (_costButton) _costButton->AddClickListener([this] { ReviveByGems(); });
  if (_vipButton) _vipButton->AddClickListener([this] { ReviveByPrivilege(); });
}

void ReviveScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<ReviveScreenData>(data);
  if (!record) return;
  _viewData = *record;
  // A new number cuts off video and shop answers from earlier offers; only then is the offer
  // opened for an answer by clearing _decided.
  ++_show;
  _decided = false;
  if (_gemBar) _gemBar->Init(_currencySystem->Get(CurrencyType::Gem));
  if (_gemCostText) _gemCostText->SetText(std::to_string(_globalSetting->ReviveGemCost));
  if (_countdownText) _countdownText->SetText(std::to_string(static_cast<int>(Cd)));
  StartCountdown();
  ShowOffer();
}

void ReviveScreen::StartCountdown() {
  // The old countdown goes first, or its completion could close the new offer early.
  _cdTween.Kill();
  _cdTween = _tweens
                 ->Value<float>(GetHandle(), Cd, 0, Cd,
                                [this](float left) {
                                  if (_countdownText) {
                                    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0
                                    // appears only when the time is up.
                                    _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
                                  }
                                })
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaled()
                 .OnComplete([this] { Close(); });
}

void ReviveScreen::ShowOffer() {
  const bool privileged = _privilegeSystem->HasPrivilege(PrivilegeType::AddFreeReviveCount);
  // The privilege's free revive stands alone, with the other buttons hidden. With the privilege,
  // count 0 gives this button, count 1 passes 1 < 2 and offers the video, and count 2 leaves gems.
  // Without it, count 0 offers the video and count 1 does not.
  if (privileged && _viewData.ReviveCount == 0) {
    if (_vipButton) _vipButton->GetGameObject().SetActive(true);
    if (_buttonPanel) _buttonPanel->SetActive(false);
    return;
  }
  if (_vipButton) _vipButton->GetGameObject().SetActive(false);
  if (_buttonPanel) _buttonPanel->SetActive(true);
  // One video revive a battle: the first revive, or the second when the first was the privilege's.
  const bool videoOffered = _viewData.ReviveCount < (privileged ? 2 : 1);
  if (!_freeButton) return;
  _freeButton->GetGameObject().SetActive(videoOffered);
  if (!videoOffered) return;
  _freeButton->SetInteractable(true);
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->EnterAdScene(*stage, AdScene);
}

bool ReviveScreen::Decide() {
  if (_decided) return false;
  _decided = true;
  // Killed here so that its completion cannot call Close after a revive has been chosen.
  _cdTween.Kill();
  return true;
}

void ReviveScreen::ReviveByVideo() {
  if (_decided || !_freeButton || !_freeButton->interactable()) return;
  // Turned off before the ad is requested, so a second tap cannot ask for another one. It comes
  // back on when no ad could be shown, when the reward arrives or when the wait finds none.
  _freeButton->SetInteractable(false);
  const std::uint32_t show = _show;
  Ref<ReviveScreen> self(this);
  const bool shown = _adSystem->ShowRewardVideoAd([self, show] {
    if (ReviveScreen* screen = self.Get()) screen->OnVideoRewarded(show);
  });
  if (!shown) {
    GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                             CommonNoticeScreenData{_localizationSystem->GetText("UI/Ads/NotReadyTips")});
    _freeButton->SetInteractable(true);
    return;
  }
  // The player is watching: the offer must not lapse behind the video.
  _cdTween.Pause();
  StartRoutine(ResumeAfterVideo(show), "revive video");
}

Routine ReviveScreen::ResumeAfterVideo(std::uint32_t show) {
  // No frame of the game runs while the video is up, and its reward arrives at the start of the first frame
  // after it; if none has come by the frame after that, the video closed without paying.
  co_await Frames(2);
  if (show != _show || _decided) co_return;
  if (_freeButton) _freeButton->SetInteractable(true);
  ResumeCountdown(show);
}

void ReviveScreen::OnVideoRewarded(std::uint32_t show) {
  // The show number is compared first, so a late reward cannot settle a newer offer by way of
  // Decide.
  if (show != _show || !Decide()) return;
  if (_freeButton) _freeButton->SetInteractable(true);
  if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->AdRewardReceived(*stage, AdScene);
  Revived(ByVideo);
}

void ReviveScreen::ReviveByGems() {
  if (_decided) return;
  // Sub both tests and takes the gems. The offer is settled only after it succeeds; a failed
  // payment leaves it open and leads to the shop.
  if (_currencySystem->Sub(CurrencyType::Gem, _globalSetting->ReviveGemCost)) {
    Decide();
    Revived(ByGems);
    return;
  }
  // Stopped while the player is in the shop. The shop's own callback and the routine below can
  // both resume it, whichever comes first.
  _cdTween.Pause();
  const std::uint32_t show = _show;
  Ref<ReviveScreen> self(this);
  GetUISystem().ShowScreen(ShopScreenData::ScreenName, UITier::TierB, ShopScreenData{[self, show] {
                             if (ReviveScreen* screen = self.Get()) screen->ResumeCountdown(show);
                           }});
  StartRoutine(ResumeAfterShop(show), "revive shop");
}

Routine ReviveScreen::ResumeAfterShop(std::uint32_t show) {
  // A shop that cannot be had, or that closes without telling, must not leave the offer standing still.
  UISystem& ui = GetUISystem();
  // One frame is given to the shop request before its state is read; the wait then ends when the
  // shop is neither loading nor open.
  co_await NextFrame();
  co_await Until(
      [&ui] { return !ui.IsLoading(ShopScreenData::ScreenName) && ui.IsScreenClosed(ShopScreenData::ScreenName); });
  ResumeCountdown(show);
}

void ReviveScreen::ResumeCountdown(std::uint32_t show) {
  if (show != _show || _decided) return;
  _cdTween.Play();
}

void ReviveScreen::ReviveByPrivilege() {
  if (!Decide()) return;
  Revived(ByPrivilege);
}

void ReviveScreen::Revived(int reviveType) {
  auto onRevived = std::move(_viewData.OnRevived);
  // The loss callback is dropped before the revive is announced, so this offer can no longer
  // report both.
  _viewData.OnClosed = nullptr;
  if (onRevived) onRevived();
  // The count is raised by one because ReviveCount holds the revives used before this one: the
  // first revive is reported as 1.
  _analysisSystem->OnEvent("Revive", {{"revivecount", _viewData.ReviveCount + 1}, {"revivetype", reviveType}});
  UIScreen::Close();
}

void ReviveScreen::Close() {
  // After a revive, Decide returns false here, so a later Close just hides the screen and reports
  // no loss.
  if (Decide()) {
    auto onClosed = std::move(_viewData.OnClosed);
    _viewData.OnRevived = nullptr;
    if (onClosed) onClosed();
  }
  UIScreen::Close();
}

void ReviveScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  _cdTween.Kill();
  // Closed from outside (the battle left): later answers belong to no offer.
  _decided = true;
}

}  // namespace stelvane
