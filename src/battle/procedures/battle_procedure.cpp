/*
 * Drives a normal battle from two sides: signals move it through the phases, while the per-frame
 * update polls the game state for the end. A killed-finished signal starts the phase-change
 * routine, which waits for the phase to finish and then enters the next one or sets the won state.
 * The update sees that state, lets the battle settle and changes procedure. Routines and screen
 * callbacks can run on after the battle is left, so they carry the number of the battle they began
 * in and check it before they act.
 */
#include "battle/procedures/battle_procedure.hpp"

#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/phase/stage_phase.hpp"
#include "battle/phase/stage_phase_manager.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/routine_host.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "progression/economy_types.hpp"
#include "progression/tutorial_system.hpp"
#include "services/ads/ad_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "spells/magic_types.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void BattleProcedure::OnEnter() {
  _entered = true;
  _signalBus->Subscribe<QuorathKilledFinishedSignal>(this, &BattleProcedure::OnQuorathKilledFinished);
  _signalBus->Subscribe<UltimateSkillReadySignal>(this, &BattleProcedure::OnUltimateSkillReady);
  // The same object is entered for later battles too, so the counters and flags start afresh here.
  _ultimateReleased = false;
  _phaseIndex = 0;
  _isReviving = false;
  _reviveCount = 0;
  _settleTime = SettleSeconds;
  _stage = _stageSystem->CurrentStageInfo();
  if (!_stage || _stage->StagePhaseList.empty()) return;
  const QuorathInfo* info = _stage->QuorathInfo;
  if (info && !info->BattleBGM.empty() && _audioSystem) {
    _audioSystem->PlayMusic(info->BattleBGM);
    _audioSystem->SwitchToGameplay();
  }
  _gamePlaySystem->InitializeStage(_stage->StageType, info);
  _battle = _gamePlaySystem->BattleNumber();
  _stagePhaseManager->StartPhase(*_stage->StagePhaseList.front());
  _stageSystem->PreloadNextStage(*_stage);
  if (_analysisSystem) _analysisSystem->OnNormalStageStart(*_stage);
}

// The number is compared as well because this procedure can be current again with another battle;
// a callback from the earlier one then still fails the test.
bool BattleProcedure::IsSameBattle(int battle) const {
  return _entered && _procedureSystem->Current() == this && _gamePlaySystem->BattleNumber() == battle;
}

// A repeated signal stops the change that is still waiting and starts it again, so two waits never
// both advance the phase index.
void BattleProcedure::OnQuorathKilledFinished() {
  if (_phaseChange) _routineHost->StopRoutine(*_phaseChange);
  _phaseChange = _routineHost->Run(ChangePhase(), "BattlePhaseChange");
}

Routine BattleProcedure::ChangePhase() {
  // A local copy, because the member takes a new number when another battle is entered during the
  // wait.
  const int battle = _battle;
  if (IStagePhase* phase = _stagePhaseManager->CurrentPhase()) phase->OnPhaseFinished();
  co_await Until([this] { return _stagePhaseManager->HasCurrentPhaseFinished(); });
  if (!IsSameBattle(battle) || !_stage) co_return;
  const auto& phases = _stage->StagePhaseList;
  const StagePhaseInfo* ended = _phaseIndex < static_cast<int>(phases.size()) ? phases[_phaseIndex].get() : nullptr;
  _signalBus->Fire(StagePhaseEndSignal{_stage->StageId, _stage->QuorathInfo, ended});
  // Forgotten before the next phase is entered, so a signal raised while entering it does not stop
  // this routine, which is still running.
  _phaseChange.reset();
  // With three phases, indices 0 and 1 move on to 1 and 2, and the end of index 2 wins the battle.
  if (_phaseIndex < static_cast<int>(phases.size()) - 1) {
    ++_phaseIndex;
    _stagePhaseManager->ChangePhase(*phases[_phaseIndex]);
  } else {
    _gamePlaySystem->ChangeGameState(GamePlayState::GameWon);
  }
}

void BattleProcedure::OnUpdate(float, float realElapseSeconds) {
  const GamePlayState state = _gamePlaySystem->State();
  const bool over = state == GamePlayState::GameOver || state == GamePlayState::GameWon;
  if (_settleTime > 0 && over) {
    // Counted in real seconds, so a slowed or frozen game clock does not stretch it. With frames
    // of 0.4 s, one second goes to 0.6, 0.2 and -0.2, and the fourth frame acts on the result.
    _settleTime -= realElapseSeconds;
    if (_uiSystem) _uiSystem->ShowGlobalMask();
    return;
  }
  if (state == GamePlayState::GameWon) {
    ReportOver(1);
    _procedureSystem->ChangeProcedure<StageWonProcedure>();
    return;
  }
  if (state != GamePlayState::GameOver) return;
  // The count rises only when a revive is accepted. With a limit of 2, defeats at counts 0 and 1
  // bring an offer, and the defeat at count 2 goes straight to Lose.
  if (_reviveCount < GetMaxReviveTimes()) {
    // The state can stay GameOver over many frames while the offer is open; this keeps them from
    // opening it again.
    if (_isReviving) return;
    if (_uiSystem) _uiSystem->HideGlobalMask();
    Revive();
    _isReviving = true;
    return;
  }
  Lose();
}

int BattleProcedure::GetMaxReviveTimes() const {
  const bool vip = _privilegeSystem && _privilegeSystem->HasPrivilege(PrivilegeType::AddFreeReviveCount);
  return vip ? Constant::MaxReviveTimesForVip : Constant::MaxReviveTimes;
}

void BattleProcedure::Revive() {
  // One answer per offer, and none once the battle is over: the revive or the close, whichever comes first.
  auto answered = std::make_shared<bool>(false);
  const int battle = _battle;
  auto onRevived = [this, answered, battle] {
    if (*answered || !IsSameBattle(battle)) return;
    *answered = true;
    _isReviving = false;
    ++_reviveCount;
    _gamePlaySystem->Revive();
  };
  auto onClosed = [this, answered, battle] {
    if (*answered || !IsSameBattle(battle)) return;
    *answered = true;
    Lose();
  };
  if (_screens) {
    _screens->ShowRevive(_reviveCount, std::move(onRevived), std::move(onClosed));
  } else {
    // With no screens nobody can answer, so the offer counts as closed and the battle is lost at
    // once.
    onClosed();
  }
}

void BattleProcedure::Lose() {
  ReportOver(2);
  // Stashed before the change, because the lose procedure reads the index on entering to work out
  // the gold.
  _procedureSystem->StashData(std::string(Constant::NormalStagePhaseIndexProcedureDataKey), _phaseIndex);
  _procedureSystem->ChangeProcedure<StageLoseProcedure>();
}

// Callers pass 1 for a win, 2 for a loss and 3 for a quit. The phase is reported counted from one,
// so index 0 goes out as 1.
void BattleProcedure::ReportOver(int overType) {
  if (_analysisSystem && _stage) _analysisSystem->OnNormalStageEnd(*_stage, _phaseIndex + 1, overType);
}

void BattleProcedure::Pause() {
  // A second pause would remember the frozen clock as the speed to come back to.
  if (_gamePlaySystem->State() == GamePlayState::GamePaused) return;
  _gamePlaySystem->Pause();
}

void BattleProcedure::Resume() {
  // Closing the quit dialog must not lift a freeze that belongs to the tutorial, which waits for
  // the skill to be released.
  if (_gamePlaySystem->State() != GamePlayState::GamePaused || _tutorialPaused) return;
  _gamePlaySystem->Resume(false);
}

void BattleProcedure::BackToHome() {
  if (!_entered || _procedureSystem->Current() != this) return;
  if (_adSystem) _adSystem->ShowInterstitialAd();
  _gamePlaySystem->Resume(true);
  _gamePlaySystem->Clean();
  ReportOver(3);
  _procedureSystem->ChangeProcedure<MainProcedure>();
}

void BattleProcedure::OnUltimateSkillReady() {
  // A held id means a tutorial is already waiting or showing, so further readiness signals are
  // ignored.
  if (_tutorial) return;
  if (_tutorialSystem && _tutorialSystem->IsTutorialCompleted(TutorialType::UltimateSkillRelease)) return;
  _tutorial = _routineHost->Run(UltimateSkillTutorial(), "UltimateSkillTutorial");
}

void BattleProcedure::OnStelvaneReleaseMagic(const StelvaneReleaseMagicSignal&) { _ultimateReleased = true; }

Routine BattleProcedure::UltimateSkillTutorial() {
  const int battle = _battle;
  // Only in live play: not behind a dialog or the hit video, not while the Stelvane dies, not at a phase's
  // end and not in the quit dialog. A readiness that comes at such a moment waits for play to resume.
  co_await Until([this, battle] {
    // A changed battle also ends the wait; otherwise the routine could sit here until some later
    // battle was in play and then act on that one.
    return !IsSameBattle(battle) ||
           (_gamePlaySystem->State() == GamePlayState::GameStarted && !_gamePlaySystem->IsStopped());
  });
  if (!IsSameBattle(battle)) {
    _tutorial.reset();
    co_return;
  }
  // Cleared right before subscribing, so a release from earlier in the battle cannot end the wait
  // below at once.
  _ultimateReleased = false;
  _signalBus->Subscribe<StelvaneReleaseMagicSignal>(this, &BattleProcedure::OnStelvaneReleaseMagic);
  _releaseSubscribed = true;
  if (!_screens || !_screens->ShowUltimateSkillTutorial(TutorialFingerDegree)) {
    // Nothing to point at: the tutorial waits for a later battle rather than freezing this one.
    StopTutorial();
    co_return;
  }
  if (PlayerUnit* unit = _gamePlaySystem->Stelvane()) unit->TriggerPressUp();
  _gamePlaySystem->Pause();
  _tutorialPaused = true;
  co_await Until([this] { return _ultimateReleased; });
  _tutorialPaused = false;
  _screens->CloseTutorial();
  _gamePlaySystem->Resume(false);
  // Recorded only after the release, so a battle left halfway through does not use up the
  // tutorial.
  if (_tutorialSystem) _tutorialSystem->CompleteTutorial(TutorialType::UltimateSkillRelease);
  StopTutorial();
}

// Reached both from the end of the routine and from OnLeave. The flag and the id are cleared on
// the way, so a second call finds nothing left to undo.
void BattleProcedure::StopTutorial() {
  _tutorialPaused = false;
  if (_releaseSubscribed) {
    _signalBus->TryUnsubscribe<StelvaneReleaseMagicSignal>(this, &BattleProcedure::OnStelvaneReleaseMagic);
    _releaseSubscribed = false;
  }
  if (!_tutorial) return;
  const RoutineId id = *_tutorial;
  // The id is copied and the member emptied first, so the tutorial already counts as ended while
  // its routine is being stopped.
  _tutorial.reset();
  _routineHost->StopRoutine(id);
}

void BattleProcedure::OnLeave(bool isShutdown) {
  // Goes first, so that anything the steps below set off already fails IsSameBattle.
  _entered = false;
  _signalBus->TryUnsubscribe<QuorathKilledFinishedSignal>(this, &BattleProcedure::OnQuorathKilledFinished);
  _signalBus->TryUnsubscribe<UltimateSkillReadySignal>(this, &BattleProcedure::OnUltimateSkillReady);
  // A shutdown releases only the signal subscriptions; screens, routines and the phase manager are
  // not touched.
  if (isShutdown) return;
  if (_screens) _screens->HideGamePlayScreen();
  if (_phaseChange) {
    _routineHost->StopRoutine(*_phaseChange);
    _phaseChange.reset();
  }
  // The tutorial ends with the battle; it shows again in a later one.
  if (_tutorial && _screens) _screens->CloseTutorial();
  StopTutorial();
  // The won and lose procedures call this again when they are left; with no current phase the
  // manager returns at once.
  _stagePhaseManager->OnDestroy();
  if (_uiSystem) _uiSystem->HideGlobalMask();
}

}  // namespace stelvane
