/*
 * Picks the way out of start-up and takes it at once: both branches of OnEnter end in a procedure
 * change, which runs OnLeave on the way. The first-launch branch does its sign-in, flag, stamina
 * and analytics work before that change.
 */
#include "framework/procedures/game_start_procedure.hpp"

#include "battle/procedures/battle_procedure.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/procedures/startup_scene.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/stamina_system.hpp"
#include "services/analytics/analysis_system.hpp"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace stelvane {

// For example, 0 gives "1970-01-01 00:00:00".
std::string GameStartProcedure::UtcText(std::int64_t unixSeconds) {
  const std::chrono::sys_seconds instant{std::chrono::seconds(unixSeconds)};
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", instant);
}

bool GameStartProcedure::IsFirstLaunch() const {
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  // Without a current stage, or on a stage other than 1, the player goes home. Only the presence
  // of the flag counts, not its value.
  return stage && stage->StageId == 1 && !_saveSystem->HasKey(FirstOpenFlag);
}

void GameStartProcedure::OnEnter() {
  if (!IsFirstLaunch()) {
    _procedureSystem->ChangeProcedure<MainProcedure>();
    return;
  }
  _signInSystem->CheckSignIn();
  // Written before the change, so IsFirstLaunch no longer holds once the battle is entered.
  _saveSystem->SaveInt(FirstOpenFlag, 1);
  (void)_staminaSystem->SubSp(_globalSetting->ConsumeSpPerLevel);
  _analysisSystem->UserSetOnce("first_start_time", UtcText(_timeUtils->GetTimeStamp(true)));
  _procedureSystem->ChangeProcedure<BattleProcedure>();
}

void GameStartProcedure::OnLeave(bool) {
  if (_startupScene) _startupScene->Finish();
}

}  // namespace stelvane
