#pragma once

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace stelvane {

class CodexSystem;
class CurrencySystem;
class DailyTaskSystem;
class GameProcedureSystem;
class MagicSystem;
class MinionSystem;
class PackSystem;
class RewardSystem;
class RoutineHost;
class ShopSystem;
class SignInSystem;
class StaminaSystem;
struct GlobalSetting;

/// Sets the player's economy up: stamina and balances from the global setting, then the reward, spell and
/// minion tables (awaited), then the systems whose tables may arrive later.
class ModuleInitDataProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;

 private:
  Routine Run();

  Injected<GameProcedureSystem> _procedureSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<StaminaSystem> _staminaSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<MagicSystem> _magicSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<MinionSystem> _minionSystem;
  Injected<SignInSystem> _signInSystem;
  Injected<CodexSystem> _codexSystem;
  Injected<RoutineHost> _routineHost;
  Injected<ShopSystem> _shopSystem;
  Injected<PackSystem> _packSystem;
  Injected<DailyTaskSystem> _dailyTaskSystem;
};

}  // namespace stelvane
