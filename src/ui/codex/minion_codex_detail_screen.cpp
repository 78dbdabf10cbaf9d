/*
 * Shows one minion's codex record and pays out its kill reward. OnShow takes the record from the
 * screen data, fills in the texts, asks for the picture, then draws progress and reward. A tap on
 * the claim button runs Claim, which goes straight to ClaimReward or asks for a rewarded video
 * first and claims from its callback. ClaimReward tells the codex and redraws, so the screen
 * follows the record as the claim leaves it. Picture and video answer later, so their callbacks
 * check that the screen still shows the same record.
 */
#include "ui/codex/minion_codex_detail_screen.hpp"

#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/codex_system.hpp"
#include "services/ads/ad_system.hpp"
#include "ui/codex/minion_codex_item.hpp"
#include "ui/common_notice.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void MinionCodexDetailScreen::Describe(engine::Fields& fields) {
  fields.Object("txtTitle", _txtTitle);
  fields.Object("txtDesc", _txtDesc);
  fields.Object("icon", _icon);
  fields.Object("killedProgress", _killedProgress);
  fields.Object("killedDesc", _killedDesc);
  fields.Object("txtReward", _txtReward);
  fields.Object("rewardPanel", _rewardPanel);
  fields.Object("videoMark", _videoMark);
  fields.Object("closeButton", _closeButton);
  fields.Object("claimButton", _claimButton);
}

void MinionCodexDetailScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_claimButton) _claimButton->AddClickListener([this] { Claim(); });
}

void MinionCodexDetailScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<MinionCodexDetailScreenData>(data);
  // Data of another type leaves an empty record instead of the last minion's, so a claim then
  // returns at once.
  _screenData = record ? *record : MinionCodexDetailScreenData{};
  const MinionCodexInfo* entry = _screenData.MinionCodexInfo.get();
  if (!entry) return;
  const int id = entry->MinionId;
  if (_txtTitle) _txtTitle->SetText(_localizationSystem->GetText(engine::Format("MonsterName/{0}", id)));
  if (_txtDesc) _txtDesc->SetText(_localizationSystem->GetText(engine::Format("MonsterDescribe/{0}", id)));
  if (_icon) {
    // The id goes into the item's pattern first and the result into the sprite path: id 7 gives
    // Minion/Minion_7 before the outer step.
    _resSystem->LoadSpriteAsync(engine::Format(Constant::UISpritePath, engine::Format(MinionCodexItem::IconName, id)),
                                [self = Ref<MinionCodexDetailScreen>(this),
                                 shown = _screenData.MinionCodexInfo](std::shared_ptr<const engine::Sprite> sprite) {
                                  // A quick close and show of another minion must not end with this one's picture.
                                  if (!self || !sprite || self->_screenData.MinionCodexInfo != shown || !self->_icon)
                                    return;
                                  // The image is handed a bare pointer, so the screen has to hold
                                  // the sprite while it is on show.
                                  self->_iconSprite = std::move(sprite);
                                  self->_icon->SetSprite(self->_iconSprite.get());
                                });
  }
  UpdateKilledCount();
  UpdateReward();
}

void MinionCodexDetailScreen::UpdateKilledCount() {
  const MinionCodexInfo* entry = _screenData.MinionCodexInfo.get();
  if (!entry) return;
  float progress = 1;
  std::string line;
  // With 30 kills of 120 the bar stands at 0.25; from 120 on it is full, with the line for a
  // reached goal. With no reward and a total of 0 it is full too, and the line gives the kills
  // alone. Dividing only while the kills are below the total keeps a total of 0 out of the
  // division for a kill count of 0 or more.
  if (entry->RewardInfo || entry->TotalCount != 0) {
    const int total = entry->TotalCount;
    if (entry->KilledCount < total) {
      progress = static_cast<float>(entry->KilledCount) / static_cast<float>(total);
      line = _localizationSystem->GetText("UI/Codex/KilledMonsterDesc2", entry->KilledCount, total);
    } else {
      line = _localizationSystem->GetText("UI/Codex/KilledMonsterDesc", entry->KilledCount, total);
    }
  } else {
    line = _localizationSystem->GetText("UI/Codex/KilledMonsterDesc3", entry->KilledCount);
  }
  if (_killedProgress) _killedProgress->SetValueWithoutNotify(progress);
  if (_killedDesc) _killedDesc->SetText(std::move(line));
}

void MinionCodexDetailScreen::UpdateReward() {
  const MinionCodexInfo* entry = _screenData.MinionCodexInfo.get();
  const bool hasLevel = entry && entry->RewardInfo;
  if (_rewardPanel) _rewardPanel->SetActive(hasLevel);
  if (!hasLevel) return;
  const MinionKilledRewardInfo& level = *entry->RewardInfo;
  if (_videoMark) _videoMark->SetActive(level.NeedRewardVideo);
  if (_txtReward) _txtReward->SetText(BigNumberUtils::FormatNumber(level.RewardInfo.RewardAmount));
  // Reaching the count is enough: at 50 kills for a level of 50 the button is live, at 49 it is
  // not.
  if (_claimButton) _claimButton->SetInteractable(entry->KilledCount >= level.KilledCount);
}

void MinionCodexDetailScreen::Claim() {
  const MinionCodexInfo* entry = _screenData.MinionCodexInfo.get();
  if (!entry || !entry->RewardInfo) return;
  if (!entry->RewardInfo->NeedRewardVideo) {
    ClaimReward();
    return;
  }
  if (!_claimButton || !_claimButton->interactable()) return;
  // Off before the request, so a second tap stops at the check above and does not ask for another
  // video.
  _claimButton->SetInteractable(false);
  const bool shown =
      _adSystem && _adSystem->ShowRewardVideoAd([self = Ref<MinionCodexDetailScreen>(this), codex = _codexSystem.Get(),
                                                 entry = _screenData.MinionCodexInfo] {
        // The same screen may show another minion by the time the video ends, so the record is
        // compared as well; the captured pointer keeps the asked-for record alive until then.
        if (self && self->_screenData.MinionCodexInfo == entry) {
          self->ClaimReward();
        } else if (entry) {
          // The video was watched to its end: the screen that asked for it being gone costs the player nothing.
          codex->ClaimMinionKilledReward(entry->MinionId);
        }
      });
  if (shown) return;
  GetUISystem().ShowScreen(CommonNotice::ScreenName, UITier::TierB,
                           CommonNoticeScreenData{_localizationSystem->GetText("UI/Ads/NotReadyTips")});
  // No video started, so no callback will bring the button back through UpdateReward; it is
  // restored here.
  _claimButton->SetInteractable(true);
}

void MinionCodexDetailScreen::ClaimReward() {
  const MinionCodexInfo* entry = _screenData.MinionCodexInfo.get();
  if (!entry) return;
  // Only a level the kills have reached is shown as paid; the codex refuses the others.
  if (entry->RewardInfo && entry->KilledCount >= entry->RewardInfo->KilledCount) {
    const RewardInfo& reward = entry->RewardInfo->RewardInfo;
    // The type and amount are copied before the claim below, since the codex updates this same
    // record and may move it to another level.
    GetUISystem().ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                             RewardGetterScreenData{{RewardInfo{reward.RewardType, reward.RewardAmount}}, {}, {}});
  }
  _codexSystem->ClaimMinionKilledReward(entry->MinionId);
  UpdateKilledCount();
  UpdateReward();
}

}  // namespace stelvane
