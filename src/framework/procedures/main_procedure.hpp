#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class Log;
class RectTransform;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AppSystem;
class AudioSystem;
class CodexSystem;
class DailyTaskSystem;
class FlagSystem;
class GameProcedureSystem;
class GamePlaySystem;
class LocalizationSystem;
class MagicSystem;
class PackSystem;
class RedPointSystem;
class RoutineHost;
class SignInSystem;
class StaminaSystem;
class StageSystem;
class SubscriptionSystem;
class TrainingSystem;
class TutorialSystem;
class UISystem;
class UserSystem;
class VideoSystem;
enum class GamePlayState : int;
enum class StageType : int;
struct GlobalSetting;
struct MagicUpgradedSignal;

/// Home: the home screen, its music and its one routine of tutorials and pop-ups, and the two ways out,
/// a stage start (which may first fetch the stage's videos and always pays the stage's stamina) and training.
/// A way out is taken on the next tick. Everything home starts ends with it: the routine, the pointer overlay
/// and a start still waiting for downloads, so nothing of home acts over a battle and a stage is paid once.
class MainProcedure : public BaseGameProcedure {
 public:
  static constexpr std::string_view MainScreenId = "Main/MainScreen";
  static constexpr std::string_view TutorialScreenId = "TutorialScreen";
  static constexpr std::string_view DownloadingScreenId = "DownloadingScreen";
  static constexpr std::string_view NoticeScreenId = "Common/CommonNotice";
  static constexpr std::string_view AddStaminaScreenId = "StaminaPoint/AddStaminaPointScreen";
  static constexpr std::string_view ResourceVipScreenId = "ResourceVIPScreen";
  static constexpr std::string_view BattleVipScreenId = "BattleVIPScreen";
  static constexpr std::string_view SignInScreenId = "Reward/SignInScreen";
  static constexpr std::string_view MagicPackScreenId = "Pack/MagicPackScreen";
  static constexpr std::string_view DailyTaskScreenId = "DailyTask/DailyTaskScreen";
  static constexpr std::string_view MagicUpgradeScreenId = "Magic/MagicUpgradeScreen";
  static constexpr std::string_view TrainingScreenId = "Training/TrainingScreen";
  static constexpr std::string_view TrainingProcedureName = "TrainingProcedure";

  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

  /// The start button: checks the network, fetches missing videos behind the downloading screen, then starts.
  void StartGame();
  /// Pays the stage's stamina and asks for the battle; nothing once a start is asked for or home is left.
  void DoStart();
  /// The training screen's train button.
  void Train();

  void ShowTutorialScreen(engine::RectTransform* target, float fingerDegree);
  void CloseTutorialScreen();
  void OnMagicUpgraded(const MagicUpgradedSignal& signal);

  bool IsStartGame() const { return _isStartGame; }
  bool IsTrained() const { return _isTrained; }
  bool HasOpenSignIn() const { return _hasOpenSignIn; }
  /// Whether home's routine of tutorials and pop-ups is under way.
  bool IsRoutineRunning() const { return _routineRunning; }

 private:
  bool IsCurrent() const;
  bool IsOpen(std::string_view screenId) const;

  Routine ProcessMain();
  Routine ProcessTutorial();
  Routine MagicUpgradeSteps();
  Routine TrainingSteps();
  Routine ProcessPopUps();
  Routine SubscriptionOffers();
  Routine SignInPopUp();
  Routine MagicPackPopUp();
  Routine DailyTaskPopUp();
  /// Shows the screen and waits until it has opened and closed again.
  Routine ShowAndWait(std::string_view screenId);

  /// The kind and end of the last battle of this run; none while no battle has been played.
  std::optional<std::pair<StageType, GamePlayState>> LastBattle() const;

  // The home screen's controls that the tutorials point at; null while the screen cannot tell.
  engine::RectTransform* MagicTab() const;
  bool IsMagicPanelActive() const;
  bool IsMainScreenReady() const;
  engine::RectTransform* FirstPrimaryMagic() const;
  engine::RectTransform* UpgradeButton() const;
  engine::RectTransform* HomeTrainingButton() const;
  engine::RectTransform* TrainingScreenButton() const;
  /// Whether the spell that the upgrade tutorial leads to can be raised with the gold at hand.
  bool CanAffordTutorialUpgrade() const;

  Injected<GamePlaySystem> _gamePlaySystem{kOptional};
  Injected<StageSystem> _stageSystem;
  Injected<UISystem> _uiSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<StaminaSystem> _staminaSystem;
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<SignInSystem> _signInSystem;
  Injected<AppSystem> _appSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<RoutineHost> _routineHost;
  Injected<AdSystem> _adSystem;
  Injected<SubscriptionSystem> _subscriptionSystem;
  Injected<TutorialSystem> _tutorialSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<TrainingSystem> _trainingSystem;
  Injected<PackSystem> _packSystem;
  Injected<DailyTaskSystem> _dailyTaskSystem;
  Injected<FlagSystem> _flagSystem;
  Injected<CodexSystem> _codexSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<UserSystem> _userSystem;
  Injected<VideoSystem> _videoSystem;
  Injected<MagicSystem> _magicSystem;
  Injected<engine::Log> _log;

  bool _isStartGame = false;
  bool _isTrained = false;
  bool _isMagicUpgraded = false;
  bool _hasOpenSignIn = false;
  /// The training tutorial waits for the train button; pressing it completes the tutorial at once,
  /// since home (and its routine) is left on the next tick.
  bool _awaitingTrain = false;
  bool _routineRunning = false;
  RoutineId _homeRoutine{};
  /// Each visit's own, so a download screen of an earlier visit cannot start a later one's battle.
  std::shared_ptr<int> _visit = std::make_shared<int>(0);
};

}  // namespace stelvane
