/*
 * Pays for a lost stage on entering and clears the battle on leaving. The gold comes from the
 * phase index stashed by the battle procedure and from the progress read from the game play
 * system, so both are read before OnLeave cleans that system.
 */
#include "battle/procedures/stage_lose_procedure.hpp"

#include <any>
#include <cmath>
#include <string>

#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/phase/stage_phase_manager.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/inject/container.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_system.hpp"

namespace stelvane {

namespace {
double RewardGoldOf(const StageInfo& stage, int index) {
  // An index outside the list pays nothing, and neither does a phase that is not a normal one.
  if (index < 0 || index >= static_cast<int>(stage.StagePhaseList.size())) return 0;
  const auto* normal = dynamic_cast<const NormalStagePhaseInfo*>(stage.StagePhaseList[index].get());
  return normal ? normal->RewardGold : 0;
}
}  // namespace

float StageLoseProcedure::RemainingRatio(double progress, double totalProgress) {
  // A phase without progress to make pays nothing of itself, rather than a share that is not a number.
  if (!(totalProgress > 0)) return 1.0f;
  return static_cast<float>(progress / totalProgress);
}

// With phases paying 100, 200 and 300, a loss at index 1 with ratio 0.25 gives 200 * 0.75 + 100 =
// 250.
double StageLoseProcedure::LostGold(const StageInfo& stage, int phaseIndex, float ratio) {
  const float finished = 1.0f - ratio;
  double gold = RewardGoldOf(stage, phaseIndex) * static_cast<double>(finished);
  for (int i = 0; i < phaseIndex; ++i) gold += RewardGoldOf(stage, i);
  // 312.6 becomes 313, while sums from 1000 up keep their fraction.
  if (gold < 1000) gold = std::nearbyint(static_cast<float>(gold));
  return gold;
}

void StageLoseProcedure::OnEnter() {
  _entered = true;
  StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (!stage) return;
  _stageSystem->OnStageLose(*stage);
  int phaseIndex = 0;
  const std::any stashed = _procedureSystem->GetData(std::string(Constant::NormalStagePhaseIndexProcedureDataKey));
  // The pointer form of any_cast gives null for an empty value or another type, so a missing index
  // counts as phase 0 instead of throwing.
  if (const int* index = std::any_cast<int>(&stashed)) phaseIndex = *index;
  const float ratio = RemainingRatio(_gamePlaySystem->TargetProgress(), _gamePlaySystem->TargetTotalProgress());
  const double gold = LostGold(*stage, phaseIndex, ratio);
  _rewardSystem->AssignReward(RewardType::Gold, gold);
  _rewardSystem->StashRewardForUI(RewardType::Gold, gold);
  if (_screens) _screens->ShowLose(stage, ratio, gold, phaseIndex);
}

void StageLoseProcedure::BackToHome() {
  if (!_entered || _procedureSystem->Current() != this) return;
  _procedureSystem->ChangeProcedure<MainProcedure>();
}

void StageLoseProcedure::OnLeave(bool isShutdown) {
  _entered = false;
  if (isShutdown) return;
  if (_screens) _screens->CloseLose();
  _stagePhaseManager->OnDestroy();
  _gamePlaySystem->Clean();
}

}  // namespace stelvane
