/*
 * Runs the shared part of a result screen. A derived screen's OnShow calls Begin, which resets the
 * state and starts the Reveal routine; meanwhile Update follows the scoreboard and rewrites the
 * amounts. The player then either continues with the base reward or claims a multiplied one
 * through a video, and both ways meet in FlyInAndGoHome, which ends in the derived GoHome. The
 * show counter and the chosen flag tie these steps together: they decide which late callbacks and
 * presses still count.
 */
#include "ui/result/game_result_screen.hpp"

#include "battle/stage/stage_info.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/battle/battle_links.hpp"
#include "ui/common_notice.hpp"
#include "ui/quorath_view.hpp"
#include "ui/result/scoreboard.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {
// Alpha 0 is the starting point of the mask's fade to 1 in Reveal.
constexpr engine::Color kMaskColor{0.047f, 0.035f, 0.161f, 0};
}  // namespace

void GameResultScreen::Describe(engine::Fields& fields) {
  fields.Object("quorathView", _quorathView);
  fields.Object("continueBtn", _continueBtn);
  fields.Object("claimBtn", _claimBtn);
  fields.Object("txtClaim", _txtClaim);
  fields.Object("scoreBoard", _scoreBoard);
  fields.Object("goldIcon", _goldIcon);
  fields.Object("txtGold", _txtGold);
  fields.Object("imgMask", _imgMask);
  fields.Object("rtfTitle", _rtfTitle);
  fields.Object("txtTitle", _txtTitle);
  fields.Object("cgQuorath", _cgQuorath);
  fields.Object("rtfQuorath", _rtfQuorath);
  fields.Object("imgBg", _imgBg);
  fields.Object("cgRewardTitle", _cgRewardTitle);
  fields.Object("cgRewardPanel", _cgRewardPanel);
  fields.Object("cgScoreBoard", _cgScoreBoard);
  fields.Object("rtfScoreBoard", _rtfScoreBoard);
  fields.Object("rtfClaimButton", _rtfClaimButton);
  fields.Object("rtfContinueButton", _rtfContinueButton);
  fields.Object("cgClaimButton", _cgClaimButton);
  fields.Object("cgContinueButton", _cgContinueButton);
}

void GameResultScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_continueBtn) _continueBtn->AddClickListener([this] { Continue(); });
  if (_claimBtn) _claimBtn->AddClickListener([this] { Claim(); });
}

void GameResultScreen::Begin(const Reward& reward, std::optional<std::int32_t> videoId) {
  _reward = reward;
  // Claims made in an earlier show carry the old number, so their rewards no longer match.
  ++_show;
  // The flag starts out true, so Update, Claim and Continue do nothing until the first Begin
  // clears it.
  _chosen = false;
  // A fly-in still waiting from an earlier claim would otherwise send this new show home.
  _flyInDelay.Kill();
  // Placeholder first, then the picture as soon as it is prepared. Without a video id the view is
  // left as it is.
  if (_quorathView && videoId) _quorathView->LoadQuorathVideo(*videoId, true, false);
  if (_claimBtn) _claimBtn->SetInteractable(true);
  if (_txtGold) _txtGold->SetText("0");
  if (_txtGem) _txtGem->SetText("0");
  if (_scoreBoard) _scoreBoard->Resume();
  // Two reveals running at once would overwrite each other's alphas and positions.
  StopRoutine(_reveal);
  _reveal = StartRoutine(Reveal(), "result reveal");
  if (_reward.Stage) _analysisSystem->EnterAdScene(*_reward.Stage, AdScene);
}

void GameResultScreen::Fade(engine::Image* image, float to) {
  if (!image) return;
  _tweens->Fade(
      image->GetHandle(), [image] { return image->GetColor().a; },
      [image](float alpha) {
        // The colour is read anew at each step, so only its alpha is driven by the tween.
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
      },
      to, 0.25f);
}

void GameResultScreen::Fade(engine::CanvasGroup* group, float to) {
  if (!group) return;
  _tweens->Fade(
      group->GetHandle(), [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to,
      0.25f);
}

// Puts everything in its hidden starting state, then brings it in by steps at about 0, 0.2, 0.4,
// 0.6, 0.7 and 0.8 seconds. The fades last 0.25 seconds, so neighbouring steps overlap.
Routine GameResultScreen::Reveal() {
  // The backdrop is the night's ink rather than black, as everything dark in the game is.
  if (_imgMask) _imgMask->SetColor(kMaskColor);
  if (_txtTitle) _txtTitle->SetColor({1, 1, 1, 0});
  if (_imgBg) _imgBg->SetColor({1, 1, 1, 0});
  if (_rtfTitle) _rtfTitle->SetLocalScale({0.5f, 0.5f, 1});
  if (_cgQuorath) _cgQuorath->SetAlpha(0);
  if (_rtfQuorath) _rtfQuorath->SetAnchoredPosition({0, 233.5f});
  for (engine::CanvasGroup* group : {_cgRewardTitle.Get(), _cgRewardPanel.Get(), _cgScoreBoard.Get(),
                                     _cgClaimButton.Get(), _cgContinueButton.Get()}) {
    if (group) group->SetAlpha(0);
  }
  if (_rtfScoreBoard) _rtfScoreBoard->SetAnchoredPosition({0, -114});
  // The buttons are deactivated as well as transparent, so neither takes part before its own step
  // below.
  if (_claimBtn) _claimBtn->GetGameObject().SetActive(false);
  if (_cgContinueButton) _cgContinueButton->GetGameObject().SetActive(false);
  if (_rtfClaimButton) _rtfClaimButton->SetLocalScale({0.7f, 0.7f, 1});
  if (_txtGold) _txtGold->SetText(BigNumberUtils::FormatNumber(_reward.Gold));
  // The gem label and the gem amount are both optional; without either, no gems are written.
  if (_txtGem && _reward.Gem) _txtGem->SetText(BigNumberUtils::FormatNumber(*_reward.Gem));
  Fade(_imgMask.Get(), 1);
  Fade(_imgBg.Get(), 1);
  Fade(_txtTitle.Get(), 1);
  if (_rtfTitle) {
    engine::Sequence pop = _tweens->CreateSequence(_rtfTitle->GetHandle());
    // The title grows from 0.5 past its size to 1.1, then settles at 1, in 0.35 seconds
    // altogether.
    pop.Append(_tweens->Scale(*_rtfTitle, glm::vec3(1.1f, 1.1f, 1), 0.25f));
    pop.Append(_tweens->Scale(*_rtfTitle, glm::vec3(1, 1, 1), 0.1f));
  }
  co_await Seconds(0.2f);

  Fade(_cgQuorath.Get(), 1);
  // The target is an offset from the local position, because the start was set as an anchored one:
  // 38.5 down, from 233.5 to 195.
  if (_rtfQuorath) _tweens->MoveLocalY(*_rtfQuorath, _rtfQuorath->LocalPosition().y - (233.5f - 195), 0.25f);
  co_await Seconds(0.2f);

  Fade(_cgRewardTitle.Get(), 1);
  co_await Seconds(0.2f);

  Fade(_cgRewardPanel.Get(), 1);
  Fade(_cgScoreBoard.Get(), 1);
  // The same kind of offset, upwards: 33 units, from -114 to -81.
  if (_rtfScoreBoard) _tweens->MoveLocalY(*_rtfScoreBoard, _rtfScoreBoard->LocalPosition().y + (-81 + 114), 0.25f);
  OnRewardShown();
  co_await Seconds(0.1f);

  if (_claimBtn && !_chosen) _claimBtn->GetGameObject().SetActive(true);
  if (_rtfClaimButton) _tweens->Scale(*_rtfClaimButton, glm::vec3(1, 1, 1), 0.25f);
  Fade(_cgClaimButton.Get(), 1);
  co_await Seconds(0.1f);

  // A claim rewarded since its button appeared has already hidden this one; the check keeps the
  // reveal from bringing it back.
  if (_cgContinueButton && !_chosen) _cgContinueButton->GetGameObject().SetActive(true);
  Fade(_cgContinueButton.Get(), 1);
}

void GameResultScreen::Update() {
  // Once a choice is made the amounts must stay at what was chosen, whatever the scoreboard does.
  if (!_scoreBoard || !_scoreBoard->GetGameObject().ActiveInHierarchy() || _chosen) return;
  const int score = _scoreBoard->Score();
  // Texts are formatted again only when the multiplier changes, not on every frame.
  if (score == _lastScore) return;
  _lastScore = score;
  WriteAmounts(score);
  if (_txtClaim) _txtClaim->SetText(_localizationSystem->GetText("UI/ClaimButton", score));
}

void GameResultScreen::WriteAmounts(int multiplier) {
  if (_txtGold) _txtGold->SetText(BigNumberUtils::FormatNumber(_reward.Gold * multiplier));
  if (_txtGem && _reward.Gem) _txtGem->SetText(BigNumberUtils::FormatNumber(*_reward.Gem * multiplier));
}

void GameResultScreen::Claim() {
  if (_chosen || !_claimBtn || !_claimBtn->interactable()) return;
  // Disabled before the request, so that a second press cannot ask for another video while this
  // one is pending.
  _claimBtn->SetInteractable(false);
  const std::uint32_t show = _show;
  // The answer may come after the screen is gone, so the callback holds a Ref and tests it rather
  // than capturing this.
  Ref<GameResultScreen> self(this);
  const bool shown = _adSystem->ShowRewardVideoAd([self, show] {
    if (GameResultScreen* screen = self.Get()) screen->OnVideoRewarded(show);
  });
  // False means no video was shown: the player gets a notice, and the button is enabled again for
  // another try.
  if (shown) return;
  GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                           CommonNoticeScreenData{_localizationSystem->GetText("UI/Ads/NotReadyTips")});
  _claimBtn->SetInteractable(true);
}

void GameResultScreen::OnVideoRewarded(std::uint32_t show) {
  if (show != _show || _chosen) return;
  _chosen = true;
  // Without a scoreboard the multiplier is 1, which leaves nothing extra to pay.
  const int multiplier = _scoreBoard ? _scoreBoard->Score() : 1;
  const double gold = _reward.Gold * multiplier;
  std::optional<double> gem;
  if (_reward.Gem) gem = *_reward.Gem * multiplier;
  WriteAmounts(multiplier);
  _lastScore = multiplier;
  if (_scoreBoard) _scoreBoard->Stop();
  // Only the share the video adds: the procedure paid the base.
  if (const double extra = gold - _reward.Gold; extra > 0) {
    // For a base of 100 and a multiplier of 3, the label shows 300 and the fly-in gets 300, but
    // only 200 is assigned and stashed here. The gems below follow the same rule.
    _rewardSystem->AssignReward(RewardType::Gold, extra);
    _rewardSystem->StashRewardForUI(RewardType::Gold, extra);
  }
  if (gem) {
    if (const double extra = *gem - *_reward.Gem; extra > 0) {
      _rewardSystem->AssignReward(RewardType::Gem, extra);
      _rewardSystem->StashRewardForUI(RewardType::Gem, extra);
      _analysisSystem->OnGemGet(GemScene, extra);
    }
  }
  if (_cgContinueButton) _cgContinueButton->GetGameObject().SetActive(false);
  if (_claimBtn) {
    _claimBtn->SetInteractable(true);
    _claimBtn->GetGameObject().SetActive(false);
  }
  // The totals are captured by value and the tween is kept, so that Begin can cancel it.
  _flyInDelay = _tweens->DelayedCall(GetHandle(), ClaimDelay, [this, gold, gem] { FlyInAndGoHome(gold, gem, true); })
                    .SetUnscaled();
  if (_reward.Stage) _analysisSystem->AdRewardReceived(*_reward.Stage, AdScene);
}

void GameResultScreen::Continue() {
  if (_chosen) return;
  // Set before leaving, so that a second press, or the reward of a video still pending, finds the
  // choice already made. Nothing is assigned on this path.
  _chosen = true;
  FlyInAndGoHome(_reward.Gold, _reward.Gem, false);
}

void GameResultScreen::FlyInAndGoHome(double gold, std::optional<double> gem, bool multiplied) {
  // The amounts fly from the icons' positions; a missing icon, or a show without gems, gives the
  // origin instead.
  const glm::vec3 goldStart = _goldIcon ? _goldIcon->Position() : glm::vec3(0);
  const glm::vec3 gemStart = _gemIcon && gem ? _gemIcon->Position() : glm::vec3(0);
  battle_links::ShowRewardFlyIn(GetUISystem(), gold, gem, goldStart, gemStart);
  GoHome(multiplied);
}

}  // namespace stelvane
