/*
 * Runs the home stage of the game as a procedure driven by flags and one coroutine. Entering home
 * shows its screen and starts that coroutine, which goes through the tutorials first and the
 * pop-ups after them. The buttons change nothing by themselves: StartGame, by way of DoStart, and
 * Train raise a flag, and OnUpdate turns it into a change of procedure. The coroutine polls the
 * same flags and the state of the screens, so each wait in it ends on a change made elsewhere.
 * OnLeave stops it wherever it stands and undoes what it left behind.
 */
#include "framework/procedures/main_procedure.hpp"

#include <vector>

#include "battle/gameplay/game_play_state.hpp"
#include "battle/gameplay/game_play_statistics.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/procedures/battle_procedure.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "battle/stage/stage_type.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/app/app_system.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/daily_flag_scene.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/user/user_system.hpp"
#include "framework/user/user_type.hpp"
#include "progression/codex_system.hpp"
#include "progression/daily_task_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/pack_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/sign_in_system.hpp"
#include "progression/stamina_system.hpp"
#include "progression/subscription_system.hpp"
#include "progression/training_system.hpp"
#include "progression/tutorial_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/download/downloading_screen_data.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/tutorial/tutorial_screen_data.hpp"
#include "ui/ui_screen.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

bool MainProcedure::IsCurrent() const { return _procedureSystem->Current() == this; }

bool MainProcedure::IsOpen(std::string_view screenId) const { return !_uiSystem->IsScreenClosed(screenId); }

void MainProcedure::OnEnter() {
  // The flags belong to one visit. _hasOpenSignIn is left out on purpose of this reset, so the
  // sign-in pop-up is settled once for the life of this object.
  _isMagicUpgraded = false;
  _isStartGame = false;
  _isTrained = false;
  _awaitingTrain = false;
  // Moving the number on makes older download callbacks stale: one that captured 3 no longer
  // matches when home is entered again and the counter reads 4.
  ++*_visit;

  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (stage && stage->QuorathInfo && !stage->QuorathInfo->MainBGM.empty()) {
    _audioSystem->PlayMusic(stage->QuorathInfo->MainBGM);
    _audioSystem->SwitchToDefault();
  }
  _signInSystem->CheckSignIn();
  _uiSystem->ShowScreen(MainScreenId, UITier::TierA);

  // One routine for each visit, and it ends with the visit.
  _routineHost->StopRoutine(_homeRoutine);
  _homeRoutine = _routineHost->Run(ProcessMain(), "HomeRoutine");

  if (_userSystem->UserType() == UserType::UserB) {
    for (const int quorathId : _codexSystem->GetQuorathIdListInCodex(0)) {
      _redPointSystem->ClearRedPoint(RedPointType::CodexQuorathItem, quorathId);
    }
  }
}

// When both flags are up the battle wins, because its stamina has already been paid.
void MainProcedure::OnUpdate(float, float) {
  if (_isStartGame) {
    _procedureSystem->ChangeProcedure<BattleProcedure>();
  } else if (_isTrained) {
    // Training is looked up by name, so it may be absent. Dropping the flag then keeps the request
    // and its warning from repeating on every tick.
    if (!_procedureSystem->TryChangeProcedure(TrainingProcedureName)) {
      _log->Warning("Training is not part of this game yet");
      _isTrained = false;
    }
  }
}

void MainProcedure::OnLeave(bool isShutdown) {
  if (isShutdown) return;
  // The routine may be stopped in the middle of a wait, so the lines after that wait never run.
  // The running flag, the signal subscription and the overlay are therefore cleaned up here as
  // well.
  _routineHost->StopRoutine(_homeRoutine);
  _homeRoutine = {};
  _routineRunning = false;
  _awaitingTrain = false;
  _signalBus->TryUnsubscribe<MagicUpgradedSignal>(this, &MainProcedure::OnMagicUpgraded);
  CloseTutorialScreen();
  if (UIScreen* home = _uiSystem->GetScreen<UIScreen>(MainScreenId)) home->Close();
}

// Goes straight to DoStart when the stage is ready, and otherwise requests the missing videos and
// leaves DoStart to the downloading screen's callback. No stamina is spent on this path before
// DoStart.
void MainProcedure::StartGame() {
  if (!IsCurrent() || _isStartGame) return;
  if (!_appSystem->NetworkReachable()) {
    _uiSystem->ShowScreen(NoticeScreenId, UITier::TierB,
                          CommonNoticeScreenData{_localizationSystem->GetText("UI/NetworkTips")});
    return;
  }
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (!stage) return;
  if (_stageSystem->IsStageReady(*stage)) {
    DoStart();
    return;
  }
  DownloadingScreenData data;
  const auto request = [this](std::optional<std::int32_t> videoId, bool listed, DownloadingScreenData& list) {
    if (!videoId) return;
    const std::shared_ptr<VideoInfo> info = _videoSystem->GetVideo(*videoId);
    if (!info || info->State == AssetState::Loaded) return;
    _videoSystem->DownloadVideo(*videoId);
    // Only listed videos hold up the start. With a phase's QuorathVideo and HitVideo both missing,
    // two downloads begin but the screen gets one entry.
    if (listed) list.VideoInfos.push_back(info);
  };
  for (const std::shared_ptr<StagePhaseInfo>& phase : stage->StagePhaseList) {
    if (!phase) continue;
    request(phase->QuorathVideo, true, data);
    request(phase->QuorathNextVideo, true, data);
    request(phase->HitVideo, false, data);
  }
  // Reached with an unready stage when, for instance, only a HitVideo is missing: it keeps
  // downloading while the battle starts.
  if (data.VideoInfos.empty()) {
    DoStart();
    return;
  }
  // The weak pointer covers a procedure that is already destroyed, the visit number one that was
  // left and entered again; either way the late callback does nothing.
  data.OnFinished = [this, visit = *_visit, token = std::weak_ptr<int>(_visit)] {
    const std::shared_ptr<int> current = token.lock();
    if (current && *current == visit) DoStart();
  };
  _uiSystem->ShowScreen(DownloadingScreenId, UITier::TierB, std::move(data));
}

void MainProcedure::DoStart() {
  // A start paid already, or a late answer after home was left, must not pay again.
  if (!IsCurrent() || _isStartGame) return;
  // A refused payment returns before the flag is set, so the player can press start again after
  // getting stamina.
  if (!_staminaSystem->SubSp(_globalSetting->ConsumeSpPerLevel)) {
    _uiSystem->ShowScreen(AddStaminaScreenId, UITier::TierB);
    return;
  }
  const StageInfo* stage = _stageSystem->CurrentStageInfo();
  if (stage && !stage->StagePhaseList.empty()) {
    const auto* phase = dynamic_cast<const NormalStagePhaseInfo*>(stage->StagePhaseList.front().get());
    // The ad is shown only if no start dialog is due: the first phase is not a normal one, has no
    // dialog, or its dialog was shown before. A first phase with an unseen dialog therefore starts
    // without an ad.
    const bool noStartDialog = !phase || phase->QuorathStartDialog.empty() ||
                               _stageSystem->HasShowDialog(stage->StageType, stage->StageId, phase->PhaseId, true);
    if (noStartDialog) _adSystem->ShowInterstitialAd();
  }
  // Set last, after payment; from here on the guards in StartGame, DoStart and Train turn further
  // presses away.
  _isStartGame = true;
}

void MainProcedure::Train() {
  if (!IsCurrent() || _isStartGame) return;
  _isTrained = true;
  // Home is left on the next tick and its routine with it, so the tutorial that led here ends now.
  if (_awaitingTrain) {
    _awaitingTrain = false;
    CloseTutorialScreen();
    _tutorialSystem->CompleteTutorial(TutorialType::Training);
  }
}

void MainProcedure::ShowTutorialScreen(engine::RectTransform* target, float fingerDegree) {
  _uiSystem->ShowScreen(TutorialScreenId, UITier::TierC, TutorialScreenData{target, fingerDegree});
}

// Does nothing when the overlay is not there, so the routine, Train and OnLeave can each call it
// without knowing who closed it first.
void MainProcedure::CloseTutorialScreen() {
  if (UIScreen* overlay = _uiSystem->GetScreen<UIScreen>(TutorialScreenId)) overlay->Close();
}

void MainProcedure::OnMagicUpgraded(const MagicUpgradedSignal&) { _isMagicUpgraded = true; }

std::optional<std::pair<StageType, GamePlayState>> MainProcedure::LastBattle() const {
  // The gameplay system is an optional injection, so it has to be tested before its statistics are
  // read.
  if (!_gamePlaySystem) return std::nullopt;
  const GamePlayStatistics& statistics = _gamePlaySystem->Statistics();
  return std::make_pair(statistics.StageType, statistics.GamePlayState);
}

// The home routine.

Routine MainProcedure::ProcessMain() {
  _routineRunning = true;
  co_await ProcessTutorial();
  // Once training is chosen home is about to be left, so no pop-up is opened over the change.
  if (!_isTrained) co_await ProcessPopUps();
  _routineRunning = false;
}

Routine MainProcedure::ProcessTutorial() {
  co_await Until([this] { return IsOpen(MainScreenId); });
  if (!_tutorialSystem->IsTutorialCompleted(TutorialType::MagicUpgrade)) {
    // Subscribed only around the steps, so _isMagicUpgraded reports an upgrade made while the
    // tutorial was running.
    _signalBus->Subscribe<MagicUpgradedSignal>(this, &MainProcedure::OnMagicUpgraded);
    co_await MagicUpgradeSteps();
    _signalBus->TryUnsubscribe<MagicUpgradedSignal>(this, &MainProcedure::OnMagicUpgraded);
    // Only a step that really ended in an upgrade counts; one that could not be afforded comes back.
    if (_isMagicUpgraded) _tutorialSystem->CompleteTutorial(TutorialType::MagicUpgrade);
  }
  if (!_tutorialSystem->IsTutorialCompleted(TutorialType::Training) && _trainingSystem->IsOpened()) {
    co_await TrainingSteps();
    if (_isTrained) _tutorialSystem->CompleteTutorial(TutorialType::Training);
  }
}

// Each step points only at a control that is there, and lets go as soon as it is not: the overlay blocks
// everything but its target, so a pointer at nothing would leave the player stuck.
Routine MainProcedure::MagicUpgradeSteps() {
  co_await Until([this] { return IsMainScreenReady(); });
  // Each pass starts again from the tab. A player who backs out is led through once more by
  // continue, while a missing tab or too little gold ends the tutorial for this visit.
  while (!_isMagicUpgraded) {
    engine::RectTransform* tab = MagicTab();
    if (!tab || !CanAffordTutorialUpgrade()) co_return;
    ShowTutorialScreen(tab, 140);
    co_await Until([this] { return IsMagicPanelActive() || !IsOpen(MainScreenId); });
    CloseTutorialScreen();
    co_await Seconds(0.8f);
    // Controls are fetched after the pause, not before it, since the panel can close or change
    // during those 0.8 seconds.
    engine::RectTransform* first = FirstPrimaryMagic();
    if (!first || !IsMagicPanelActive()) continue;
    ShowTutorialScreen(first, 0);
    co_await Until([this] { return IsOpen(MagicUpgradeScreenId) || !IsMagicPanelActive(); });
    CloseTutorialScreen();
    if (!IsOpen(MagicUpgradeScreenId)) continue;
    co_await NextFrame();
    co_await Seconds(0.5f);
    engine::RectTransform* button = UpgradeButton();
    if (!button || !IsOpen(MagicUpgradeScreenId)) continue;
    if (!CanAffordTutorialUpgrade()) co_return;
    ShowTutorialScreen(button, 0);
    // Three ways out: an upgrade ends the loop, a closed screen leads back to the tab, and gold
    // that no longer suffices makes the next pass return at its first check.
    co_await Until([this] { return _isMagicUpgraded || !IsOpen(MagicUpgradeScreenId) || !CanAffordTutorialUpgrade(); });
    CloseTutorialScreen();
  }
}

Routine MainProcedure::TrainingSteps() {
  co_await Until([this] { return IsMainScreenReady(); });
  engine::RectTransform* homeButton = HomeTrainingButton();
  if (!homeButton) co_return;
  ShowTutorialScreen(homeButton, 0);
  // Leaving home's screen also ends the wait; the check on the training screen further down then
  // gives up. Unlike the upgrade steps there is no second try, and the tutorial stays open for a
  // later visit.
  co_await Until([this] { return IsOpen(TrainingScreenId) || !IsOpen(MainScreenId); });
  CloseTutorialScreen();
  co_await NextFrame();
  co_await Seconds(0.5f);
  engine::RectTransform* trainButton = TrainingScreenButton();
  if (!trainButton || !IsOpen(TrainingScreenId)) co_return;
  ShowTutorialScreen(trainButton, 0);
  // From here until the wait ends, Train completes the tutorial itself, because this routine may
  // be stopped before it resumes.
  _awaitingTrain = true;
  co_await Until([this] { return _isTrained || !IsOpen(TrainingScreenId); });
  _awaitingTrain = false;
  CloseTutorialScreen();
}

Routine MainProcedure::ProcessPopUps() {
  // The pop-ups are awaited one by one, so each of those that wait for closing is gone before the
  // next appears. The daily task screen is not waited for and so comes last.
  co_await Seconds(0.5f);
  if (_subscriptionSystem->HasOpened()) co_await SubscriptionOffers();
  co_await SignInPopUp();
  co_await MagicPackPopUp();
  co_await DailyTaskPopUp();
}

// The coroutine keeps only a view of the id, so the characters must outlive the wait; the callers
// pass the class's constants.
Routine MainProcedure::ShowAndWait(std::string_view screenId) {
  _uiSystem->ShowScreen(screenId, UITier::TierB);
  // A screen that cannot be loaded never opens; the sequence goes on without it.
  co_await Until([this, screenId] { return IsOpen(screenId) || !_uiSystem->IsLoading(screenId); });
  // Passes at once for a screen that never opened.
  co_await Until([this, screenId] { return !IsOpen(screenId); });
}

Routine MainProcedure::SubscriptionOffers() {
  // The limit itself is still excluded: offers begin at one stage above the constant.
  if (_stageSystem->GetNormalStageId() <= Constant::SubscriptionShowStage) co_return;
  const auto last = LastBattle();
  if (!last || last->second == GamePlayState::None) co_return;
  if (!_subscriptionSystem->HasActivated(SubscriptionType::ResourceVIP) && _adSystem->IsFirstWatchInterstitialAd()) {
    co_await ShowAndWait(ResourceVipScreenId);
  }
  // Tested after the first offer has closed, so a lost normal battle can bring both offers, one
  // after the other.
  if (last->first == StageType::Normal && last->second == GamePlayState::GameOver &&
      !_subscriptionSystem->HasActivated(SubscriptionType::BattleVIP) &&
      !_subscriptionSystem->HasRecommendedBattleVip()) {
    co_await ShowAndWait(BattleVipScreenId);
  }
}

Routine MainProcedure::SignInPopUp() {
  co_await NextFrame();
  if (!_signInSystem->HasOpened() || _hasOpenSignIn) co_return;
  if (!_signInSystem->HasAllSignInUntilNow()) {
    // Shared with the callbacks, because the screen may still call them after this routine has
    // been stopped and its frame is gone.
    auto closed = std::make_shared<bool>(false);
    _uiSystem->ShowScreen(SignInScreenId, UITier::TierB,
                          SignInScreenData{[closed] { *closed = true; }, [closed] { *closed = true; }});
    co_await Until(
        [this, closed] { return *closed || IsOpen(SignInScreenId) || !_uiSystem->IsLoading(SignInScreenId); });
    // After a claim the dialog is closed while the reward overlay is up; the overlay's closing marks it.
    if (!*closed && IsOpen(SignInScreenId)) co_await Until([closed] { return *closed; });
  }
  // Also set when nothing was left to claim or the screen failed to load, so later visits skip the
  // check.
  _hasOpenSignIn = true;
}

Routine MainProcedure::MagicPackPopUp() {
  co_await NextFrame();
  if (!_packSystem->HasOpened(Constant::MagicPackId) || _packSystem->HasNotice(Constant::MagicPackId)) co_return;
  auto closed = std::make_shared<bool>(false);
  _uiSystem->ShowScreen(MagicPackScreenId, UITier::TierB, MagicPackScreenData{[closed] { *closed = true; }});
  // Marked on showing, not on closing, so leaving home with the screen still up does not bring it
  // back.
  _packSystem->MarkNotice(Constant::MagicPackId);
  co_await Until(
      [this, closed] { return *closed || IsOpen(MagicPackScreenId) || !_uiSystem->IsLoading(MagicPackScreenId); });
  if (!*closed && IsOpen(MagicPackScreenId)) co_await Until([closed] { return *closed; });
}

Routine MainProcedure::DailyTaskPopUp() {
  co_await NextFrame();
  if (_tutorialSystem->IsTutorialCompleted(TutorialType::Training) && _dailyTaskSystem->HasOpened() &&
      !_flagSystem->HasOverFlagLimit(DailyFlagScene::DailyTaskOpened, 1)) {
    _uiSystem->ShowScreen(DailyTaskScreenId, UITier::TierB);
    // Counted as soon as the screen is asked for, which uses up the limit of one.
    _flagSystem->AddFlagCount(DailyFlagScene::DailyTaskOpened, 1);
  }
}

}  // namespace stelvane
