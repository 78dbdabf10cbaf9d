#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class AudioSystem;
class BackgroundController;
class BattleScreens;
class EnemySystem;
class GameProcedureSystem;
class GamePlaySystem;
class RoutineHost;
class StageInfo;
class StageSystem;
class TrainingStagePhaseInfo;
class TrainingSystem;
class UISystem;

/// The endless training battle: one boss whose every death raises the level, the next level's file taking
/// over in the same battle, until the Stelvane dies. There are no phases, no revive and no won result; after
/// a second of settling behind the input mask the level reached goes to the training result.
///
/// One level is always asked for ahead. Past the last level file none comes, and the boss keeps the last
/// file's settings while the level counter, which is what the result records, goes on rising; a boss killed
/// before the next file has arrived fights its current level again.
class TrainingProcedure : public BaseGameProcedure {
 public:
  static constexpr float SettleSeconds = 1.0f;
  static constexpr std::int32_t DialogVideoId = 101;

  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

  // The battle screen and its quit dialog.
  void Pause();
  void Resume();
  /// Leaves for home at once; the level reached is not recorded.
  void BackToHome();

  std::int32_t Level() const { return _level; }
  const StageInfo* Stage() const { return _stage.get(); }
  /// The level whose settings the boss fights with now, or null before the first one arrived.
  const TrainingStagePhaseInfo* CurrentLevelInfo() const { return _current.get(); }

 private:
  Routine StartTraining(int battle);
  void StartFirstLevel(int battle);
  void PreloadAfter(std::int32_t level);
  void HoldNext(std::shared_ptr<const TrainingStagePhaseInfo> next);
  void OnUpgradeTrainingLevel();
  /// A copy of the level carrying the boss's picture, which the level files do not name.
  std::shared_ptr<TrainingStagePhaseInfo> WithPicture(const TrainingStagePhaseInfo& level) const;
  bool IsSameBattle(int battle) const;

  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<TrainingSystem> _trainingSystem;
  Injected<AudioSystem> _audioSystem{kOptional};
  Injected<UISystem> _uiSystem{kOptional};
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<BackgroundController> _backgroundController{kOptional};
  Injected<StageSystem> _stageSystem;
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<BattleScreens> _screens{kOptional};
  Injected<EnemySystem> _enemySystem{kOptional};
  Injected<RoutineHost> _routineHost;
  Injected<engine::Log> _log;

  float _endTime = SettleSeconds;
  std::shared_ptr<TrainingStagePhaseInfo> _next;
  std::shared_ptr<TrainingStagePhaseInfo> _current;
  std::int32_t _level = 1;
  std::shared_ptr<StageInfo> _stage;
  std::optional<std::int32_t> _quorathImage;
  bool _entered = false;
  bool _subscribed = false;
  /// The battle controller's number of this battle.
  int _battle = 0;
  std::optional<RoutineId> _start;
};

}  // namespace stelvane
