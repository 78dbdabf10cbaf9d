#pragma once

#include <optional>

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class AudioSystem;
class BattleScreens;
class GameProcedureSystem;
class GamePlaySystem;
class PrivilegeSystem;
class RoutineHost;
class StageInfo;
class StagePhaseManager;
class StageSystem;
class TutorialSystem;
class UISystem;
struct StelvaneReleaseMagicSignal;

/// Runs one battle of a normal stage: its phases in order through the phase machine, then, once the battle
/// controller reports the battle won or lost, one second of settling behind the input mask, a revive offer
/// while revives are left, and the result; or straight home when the player quits. It also runs the
/// one-time tutorial of the ultimate skill and reports the stage's start and end.
class BattleProcedure : public BaseGameProcedure {
 public:
  static constexpr float SettleSeconds = 1.0f;
  static constexpr float TutorialFingerDegree = 140.0f;

  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

  // The battle screen's quit dialog.
  void Pause();
  void Resume();
  void BackToHome();

  int GetMaxReviveTimes() const;
  int ReviveCount() const { return _reviveCount; }
  bool IsReviving() const { return _isReviving; }
  int PhaseIndex() const { return _phaseIndex; }
  bool IsTutorialRunning() const { return _tutorial.has_value(); }

 private:
  void OnQuorathKilledFinished();
  void OnUltimateSkillReady();
  void OnStelvaneReleaseMagic(const StelvaneReleaseMagicSignal& signal);
  Routine ChangePhase();
  Routine UltimateSkillTutorial();
  void StopTutorial();
  void Revive();
  void Lose();
  void ReportOver(int overType);
  /// Whether the battle is still the one this procedure entered.
  bool IsSameBattle(int battle) const;

  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<BattleScreens> _screens{kOptional};
  Injected<UISystem> _uiSystem{kOptional};
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<StageSystem> _stageSystem;
  Injected<AudioSystem> _audioSystem{kOptional};
  Injected<PrivilegeSystem> _privilegeSystem{kOptional};
  Injected<AdSystem> _adSystem{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<RoutineHost> _routineHost;
  Injected<engine::SignalBus> _signalBus;
  Injected<TutorialSystem> _tutorialSystem{kOptional};
  Injected<StagePhaseManager> _stagePhaseManager;

  const StageInfo* _stage = nullptr;
  float _settleTime = SettleSeconds;
  int _reviveCount = 0;
  bool _isReviving = false;
  int _phaseIndex = 0;
  bool _ultimateReleased = false;
  bool _releaseSubscribed = false;
  /// The tutorial holds the battle frozen; only the release of the ultimate skill lets it go.
  bool _tutorialPaused = false;
  bool _entered = false;
  /// The battle controller's number of this battle.
  int _battle = 0;
  std::optional<RoutineId> _phaseChange;
  std::optional<RoutineId> _tutorial;
};

}  // namespace stelvane
