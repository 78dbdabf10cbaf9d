#pragma once

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class Container;
}

namespace stelvane {

class BattleScreens;
class GameProcedureSystem;
class GamePlaySystem;
class RewardSystem;
class StageInfo;
class StagePhaseManager;
class StageSystem;

/// Settles a lost normal battle: gold for the part of the stage that was finished, the lose screen, and
/// home when it asks. The stage stays current, so the next battle plays it again.
class StageLoseProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  void BackToHome();

  /// The gold for a stage lost in the phase at `phaseIndex` with `ratio` of it left: every earlier phase in
  /// full and the finished share of this one; below 1000 a whole number, halves to the even neighbour.
  static double LostGold(const StageInfo& stage, int phaseIndex, float ratio);
  /// The share of the current phase that was left, in single precision.
  static float RemainingRatio(double progress, double totalProgress);

 private:
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<StageSystem> _stageSystem;
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<BattleScreens> _screens{kOptional};
  Injected<StagePhaseManager> _stagePhaseManager;
  bool _entered = false;
};

}  // namespace stelvane
