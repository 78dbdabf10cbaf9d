/*
 * Initializes the player's systems one after another in a coroutine and then moves on to
 * GameStartProcedure.
 */
#include "framework/procedures/module_init_data_procedure.hpp"

#include "battle/minion/minion_system.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/routine_host.hpp"
#include "progression/codex_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/pack_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/shop_system.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/stamina_system.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

// The routine ends by changing the procedure itself, so its id is not kept.
void ModuleInitDataProcedure::OnEnter() { _routineHost->Run(Run(), "ModuleInitData"); }

Routine ModuleInitDataProcedure::Run() {
  const GlobalSetting& setting = *_globalSetting;
  _staminaSystem->Initialize(setting.MaxSp, setting.SpAddByAd, setting.GrowInterval);
  _currencySystem->Initialize(setting.InitedGold, setting.InitedGem);
  // Each of these three is awaited, so rewards are ready before spells begin, and spells before
  // minions.
  co_await _rewardSystem->Initialize();
  co_await _magicSystem->Initialize();
  co_await _minionSystem->Initialize();
  // These calls are not awaited; the change below does not wait for anything they may still be
  // loading.
  _signInSystem->Initialize();
  _codexSystem->Initialize();
  _shopSystem->Initialize();
  _packSystem->Initialize();
  _dailyTaskSystem->Initialize();
  _procedureSystem->ChangeProcedure<GameStartProcedure>();
}

}  // namespace stelvane
