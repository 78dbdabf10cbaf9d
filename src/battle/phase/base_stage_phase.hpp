#pragma once

#include <functional>

#include "battle/phase/stage_phase.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane {

class EnemySystem;
class GamePlaySystem;
class NormalStagePhaseInfo;
class RoutineHost;
class StageInfo;
class StageSystem;
class BattleScreens;

/// What every kind of normal phase shares: the start dialog the first time a phase is entered (else the
/// battle screen at once) and the end dialog the first time it is won. Each start and end dialog plays once
/// per stage and phase, and its mark is written before it opens.
class BaseStagePhase : public IStagePhase {
 public:
  void OnEnter(const StagePhaseInfo& phase) override;
  void OnLeave(bool isShutdown, StagePhaseType currentType, StagePhaseType nextType) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnPhaseFinished() override;
  bool HasFinished() const override { return true; }

 protected:
  virtual void StartPhaseWithDialog(const NormalStagePhaseInfo& phase);
  virtual void StartPhase(const NormalStagePhaseInfo& phase);
  virtual void EndPhaseWithDialog(const NormalStagePhaseInfo& phase);
  virtual void EndPhase(const NormalStagePhaseInfo& phase);
  virtual void AfterStartDialogClosed(const NormalStagePhaseInfo& phase);
  virtual void AfterEndDialogClosed(const NormalStagePhaseInfo& phase);

  void ShowBattleScreen();
  void HideBattleScreen();
  void StartDialog(const NormalStagePhaseInfo& phase);
  void EndDialog(const NormalStagePhaseInfo& phase);
  /// The ending without the hit video: the end dialog the first time, else `EndPhase`.
  void EndWithDialogOrNot();
  void CancelStelvaneMove();
  void StopStelvaneShooting();
  /// `action` runs only while the phase entry that made it is still the current one, so a dialog that closes
  /// or a boss that arrives after the phase (or the battle) was left changes nothing.
  std::function<void()> WhileEntered(std::function<void()> action);
  std::function<bool()> EntryLeft() const;

  const NormalStagePhaseInfo* Phase() const { return _phase; }
  const StageInfo* Stage() const { return _stage; }

  Injected<StageSystem> _stageSystem;
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<BattleScreens> _screens{engine::kOptional};
  Injected<engine::SignalBus> _signalBus;
  Injected<RoutineHost> _routineHost;
  Injected<EnemySystem> _enemySystem;

 private:
  const StageInfo* _stage = nullptr;
  const NormalStagePhaseInfo* _phase = nullptr;
  /// Counts entries and leaves.
  int _entry = 0;
};

}  // namespace stelvane
