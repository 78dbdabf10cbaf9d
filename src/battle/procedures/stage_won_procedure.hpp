#pragma once

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class Container;
class FrameClock;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class BackgroundController;
class BattleScreens;
class BattlefieldSystem;
class GameProcedureSystem;
class GamePlaySystem;
class RewardSystem;
class StagePhaseManager;
class StageSystem;
class StaminaSystem;
struct GlobalSetting;

/// Settles a won normal battle: the stage advances, the gold and gems of every phase and a stamina refund
/// are paid, and the won screen shows until it sends the player home. Leaving cleans the battle and makes
/// the preloaded next stage current, with its background.
class StageWonProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  /// The won screen's way home; `isMultiReward` when the player took the multiplied reward for a video.
  void BackToHome(bool isMultiReward);

 private:
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<StageSystem> _stageSystem;
  Injected<StaminaSystem> _staminaSystem{kOptional};
  Injected<GlobalSetting> _globalSetting{kOptional};
  Injected<BattleScreens> _screens{kOptional};
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<BackgroundController> _backgroundController{kOptional};
  Injected<AdSystem> _adSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<StagePhaseManager> _stagePhaseManager;
  Injected<BattlefieldSystem> _battlefieldSystem{kOptional};
  Injected<engine::FrameClock> _clock;
  bool _entered = false;
};

}  // namespace stelvane
