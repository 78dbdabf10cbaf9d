/*
 * Records the level stashed by the training procedure and shows the result once the profit rate
 * has arrived. That answer comes through a callback, so the entered flag and the visit number
 * decide whether it still belongs to the result on show.
 */
#include "battle/procedures/training_end_procedure.hpp"

#include <any>
#include <cstdint>
#include <string>

#include "battle/field/background_controller.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "progression/training_system.hpp"
#include "services/ads/ad_system.hpp"

namespace stelvane {

void TrainingEndProcedure::OnEnter() {
  _entered = true;
  const int visit = ++_visit;
  // Read before EndTraining, which may raise it: the screen gets the earlier best, while the rate
  // below is loaded for the maximum as it stands afterwards.
  const std::int32_t latestMaxLevel = _trainingSystem->GetTrainingMaxLevel();
  const std::string key(Constant::TrainingLevelProcedureDataKey);
  std::int32_t reached = 0;
  const std::any stashed = _procedureSystem->GetData(key);
  if (const std::int32_t* level = std::any_cast<std::int32_t>(&stashed)) reached = *level;
  // The value above is a copy, so the entry can go now; left in place, it could be taken for the
  // result of a later training.
  _procedureSystem->RemoveData(key);
  _trainingSystem->EndTraining(reached);
  _trainingSystem->LoadProfitPerHour(
      _trainingSystem->GetTrainingMaxLevel(), [this, visit, latestMaxLevel](double profitPerMinute) {
        // An answer asked for on visit 3 is dropped once visit 4 has begun, even though the
        // procedure is entered again.
        if (!_entered || visit != _visit || !_screens) return;
        _screens->ShowTrainingEnd(_trainingSystem->CurrentLevel, latestMaxLevel, profitPerMinute);
      });
}

void TrainingEndProcedure::BackToHome() {
  if (!_entered || _procedureSystem->Current() != this) return;
  if (_adSystem) _adSystem->ShowInterstitialAd();
  _procedureSystem->ChangeProcedure<MainProcedure>();
}

void TrainingEndProcedure::OnLeave(bool isShutdown) {
  _entered = false;
  if (isShutdown) return;
  _gamePlaySystem->Clean();
  const StageInfo* home = _stageSystem->CurrentStageInfo();
  if (_backgroundController && home && home->QuorathInfo) {
    _backgroundController->SetupBackground(home->QuorathInfo->StageBackgroundName, nullptr);
  }
}

}  // namespace stelvane
