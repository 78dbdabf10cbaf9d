/*
 * Fills a row from one DailyTaskInfo and carries out its claim. Initialize draws the reward, text
 * and progress and leaves the claim state to ShowState, which Claim calls again whether the system
 * accepts or refuses. The task object is shared with the caller, so the claimed mark set here is
 * visible there too. An accepted claim goes on to the reward screen and then to analytics.
 */
#include "ui/daily_task/daily_task_item.hpp"

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/daily_task_info.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/reward_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void DailyTaskItem::Describe(engine::Fields& fields) {
  fields.Object("rewardIcon", _rewardIcon);
  fields.Object("rewardAmountText", _rewardAmountText);
  fields.Object("taskDesc", _taskDesc);
  fields.Object("taskProgressText", _taskProgressText);
  fields.Object("progress", _progress);
  fields.Object("claimButton", _claimButton);
  fields.Object("doneState", _doneState);
}

void DailyTaskItem::Awake() {
  if (_claimButton) _claimButton->AddClickListener([this] { Claim(); });
}

void DailyTaskItem::Initialize(std::shared_ptr<DailyTaskInfo> taskInfo) {
  // A null task is stored too: the row keeps its old look, but Claim and ShowState do nothing.
  _taskInfo = std::move(taskInfo);
  const DailyTaskInfo* task = _taskInfo.get();
  if (!task) return;
  if (task->RewardInfo) {
    if (_rewardIcon) {
      // The icon may arrive after the row is gone or reused, so the callback holds a Ref to the
      // row and the task it was asked for.
      _rewardSystem->LoadRewardItemIcon(*task->RewardInfo, [self = Ref<DailyTaskItem>(this), shown = _taskInfo](
                                                               std::shared_ptr<const engine::Sprite> sprite) {
        // A row shown again with another task keeps that task's icon.
        if (!self || !sprite || self->_taskInfo != shown || !self->_rewardIcon) return;
        // SetSprite takes a bare pointer, so the row holds the sprite itself to keep it alive
        // while shown.
        self->_iconSprite = std::move(sprite);
        self->_rewardIcon->SetSprite(self->_iconSprite.get());
      });
    }
    if (_rewardAmountText) _rewardAmountText->SetText(BigNumberUtils::FormatNumber(task->RewardInfo->RewardAmount));
  }
  if (_taskDesc) {
    _taskDesc->SetText(_localizationSystem->GetText(engine::Format("UI/DailyTask/TaskDesc{0}", task->Id), task->Param));
  }
  if (_taskProgressText) _taskProgressText->SetText(engine::Format("{0}/{1}", task->Progress, task->Param));
  if (_progress) {
    // Progress 3 of Param 5 fills 0.6 of the bar; a Param of 0 or less fills it whole instead of
    // dividing by zero.
    const float value = task->Param > 0 ? static_cast<float>(task->Progress) / static_cast<float>(task->Param) : 1.0f;
    _progress->SetValueWithoutNotify(value);
  }
  ShowState();
}

void DailyTaskItem::ShowState() {
  const DailyTaskInfo* task = _taskInfo.get();
  if (!task) return;
  if (_doneState) _doneState->SetActive(task->HasClaimed);
  if (_claimButton) {
    _claimButton->GetGameObject().SetActive(!task->HasClaimed);
    if (!task->HasClaimed) _claimButton->SetInteractable(task->Progress >= task->Param);
  }
}

void DailyTaskItem::Claim() {
  DailyTaskInfo* task = _taskInfo.get();
  // Claim is public, so it repeats the button's check; ShowState makes the button interactable
  // only once Progress reaches Param.
  if (!task || !_claimButton || !_claimButton->interactable()) return;
  if (!_taskSystem->Claim(*task)) {
    // Not one of today's tasks any more, or taken already: show what the system holds.
    ShowState();
    return;
  }
  task->HasClaimed = true;
  ShowState();
  if (task->RewardInfo) {
    _uiSystem->ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                          RewardGetterScreenData{{*task->RewardInfo}, {}, {}});
  }
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  const int quorathId = stage && stage->QuorathInfo ? stage->QuorathInfo->QuorathId : 0;
  _analysisSystem->OnEvent("QuestFinish", {{"bossid", quorathId}, {"questid", task->Id}});
  // Only gem rewards are reported as gem income; others end with the QuestFinish event.
  if (task->RewardInfo && task->RewardInfo->RewardType == RewardType::Gem) {
    _analysisSystem->OnGemGet(GemScene, task->RewardInfo->RewardAmount);
  }
}

}  // namespace stelvane
