#pragma once

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace stelvane {

class AdSystem;
class BackgroundController;
class BattleScreens;
class GameProcedureSystem;
class GamePlaySystem;
class StageSystem;
class TrainingSystem;

/// Settles a training battle: records the level reached with the training system, which pays its idle
/// income by the best level ever reached, shows the result and goes home when the result asks.
class TrainingEndProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  /// The result screen's tap: an interstitial, then home.
  void BackToHome();

 private:
  Injected<TrainingSystem> _trainingSystem;
  Injected<BattleScreens> _screens{kOptional};
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<StageSystem> _stageSystem;
  Injected<BackgroundController> _backgroundController{kOptional};
  Injected<AdSystem> _adSystem{kOptional};
  bool _entered = false;
  /// Counts the entries, so that a rate that arrives after the result was left opens nothing.
  int _visit = 0;
};

}  // namespace stelvane
