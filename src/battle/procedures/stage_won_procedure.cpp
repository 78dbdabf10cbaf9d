/*
 * Pays out a won stage on entering and moves on to the next one on leaving. The phase rewards are
 * summed first, so the reward system, the analytics and the screen all work from the same totals.
 * BackToHome only asks for the change of procedure; cleaning the battle and loading the next stage
 * wait for OnLeave.
 */
#include "battle/procedures/stage_won_procedure.hpp"

#include "battle/field/background_controller.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/phase/stage_phase_manager.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/container.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_system.hpp"
#include "progression/stamina_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

namespace {
constexpr int kGemSceneStageWon = 2;
}

void StageWonProcedure::OnEnter() {
  _entered = true;
  // Reset ahead of the stage check, so normal speed returns even when there is no stage to settle.
  _clock->SetTimeScale(1);
  if (_battlefieldSystem) _battlefieldSystem->CloseBulletTimeMask();
  StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (!stage) return;
  _stageSystem->OnStageWin(*stage);
  double gold = 0;
  double gem = 0;
  for (const auto& phase : stage->StagePhaseList) {
    // Phases of another type add nothing. Two normal phases paying 100 and 150 gold make one
    // reward of 250.
    if (const auto* normal = dynamic_cast<const NormalStagePhaseInfo*>(phase.get())) {
      gold += normal->RewardGold;
      gem += normal->RewardGem;
    }
  }
  _rewardSystem->AssignReward(RewardType::Gold, gold);
  _rewardSystem->AssignReward(RewardType::Gem, gem);
  _rewardSystem->StashRewardForUI(RewardType::Gold, gold);
  _rewardSystem->StashRewardForUI(RewardType::Gem, gem);
  if (_analysisSystem) _analysisSystem->OnGemGet(kGemSceneStageWon, gem);
  if (_staminaSystem && _globalSetting) _staminaSystem->AddSp(_globalSetting->RewardSpPerLevel);
  if (_screens) _screens->ShowWon(stage, gold, gem);
}

void StageWonProcedure::BackToHome(bool isMultiReward) {
  // The screen may ask twice, or late; only the first ask of a current result goes home.
  if (!_entered || _procedureSystem->Current() != this) return;
  // A player who took the multiplied reward goes home without this ad.
  if (!isMultiReward && _adSystem) _adSystem->ShowInterstitialAd();
  _procedureSystem->ChangeProcedure<MainProcedure>();
}

void StageWonProcedure::OnLeave(bool isShutdown) {
  _entered = false;
  if (isShutdown) return;
  if (_screens) _screens->CloseWon();
  _stagePhaseManager->OnDestroy();
  _gamePlaySystem->Clean();
  _stageSystem->LoadNextStage();
  // Read again after loading, since the current stage may now be a different one and the
  // background has to match it.
  StageInfo* current = _stageSystem->CurrentStageInfo();
  if (_backgroundController && current && current->QuorathInfo) {
    _backgroundController->SetupBackground(current->QuorathInfo->StageBackgroundName, nullptr);
  }
}

}  // namespace stelvane
