/*
 * Runs one training battle whose level rises with each upgrade signal until the game is over. A
 * start routine loads the first level, finds a picture for the boss and lets the player in once
 * the boss exists. Meanwhile the following level is preloaded and held, ready for the next upgrade
 * to swap in. Loads answer later, so their results are checked against the battle they were asked
 * for. At the end the level reached is stashed for the training end procedure.
 */
#include "battle/procedures/training_procedure.hpp"

#include <string>
#include <vector>

#include "battle/enemy/enemy_system.hpp"
#include "battle/field/background_controller.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/procedures/training_end_procedure.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/routine_host.hpp"
#include "progression/training_system.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {
/// A level file as it arrives: the answer may come on any later frame, or never for a battle already left.
struct LevelAnswer {
  // Tells an answer that brought no level, with this set and the pointer null, from one that has
  // not come yet.
  bool arrived = false;
  std::shared_ptr<const TrainingStagePhaseInfo> level;
};

/// How long the stand-in picture from the stage's own file is waited for, in frames.
constexpr int kPictureWaitFrames = 600;
}  // namespace

void TrainingProcedure::OnEnter() {
  _entered = true;
  _signalBus->Subscribe<QuorathUpgradeTrainingLevelSignal>(this, &TrainingProcedure::OnUpgradeTrainingLevel);
  _subscribed = true;
  _endTime = SettleSeconds;
  _level = 1;
  // A level held over from an earlier training would otherwise be taken up at the first upgrade.
  _next.reset();
  _current.reset();
  _stage = _trainingSystem->GetTrainingStageInfo();
  if (_audioSystem) _audioSystem->PlayMusic(Constant::TrainingBGM);
  if (_backgroundController) {
    _backgroundController->SetupBackground(std::string(Constant::TrainingBackgroundName), nullptr);
  }
  const QuorathInfo* info = _stage->QuorathInfo;
  _quorathImage = info ? _trainingSystem->GetTrainingQuorathImage(info->QuorathId) : std::nullopt;
  _gamePlaySystem->InitializeStage(StageType::Training, info);
  // Set before the routine is started, because its preload request captures this number.
  _battle = _gamePlaySystem->BattleNumber();
  _start = _routineHost->Run(StartTraining(_battle), "TrainingStart");
}

bool TrainingProcedure::IsSameBattle(int battle) const {
  return _entered && _procedureSystem->Current() == this && _gamePlaySystem->BattleNumber() == battle;
}

// The loaded level is shared and const, so the picture goes into a copy of its own and the loaded
// one stays as it was.
std::shared_ptr<TrainingStagePhaseInfo> TrainingProcedure::WithPicture(const TrainingStagePhaseInfo& level) const {
  auto copy = std::make_shared<TrainingStagePhaseInfo>(level);
  copy->QuorathImage = _quorathImage;
  return copy;
}

Routine TrainingProcedure::StartTraining(int battle) {
  // Shared with the callback rather than kept in the routine alone, because the load may answer
  // after the routine has been stopped.
  auto first = std::make_shared<LevelAnswer>();
  _trainingSystem->LoadTrainingLevelInfo(1, [first](std::shared_ptr<const TrainingStagePhaseInfo> level) {
    first->level = std::move(level);
    first->arrived = true;
  });
  // Asked for before level 1 has arrived, so the following level has the most time to load before
  // the first upgrade.
  PreloadAfter(1);

  // A boss the codex holds no picture of (a player who came here by a shortcut) shows the first picture of
  // its own stage file instead, so that it is never fought invisible.
  if (!_quorathImage && _stage->QuorathInfo) {
    auto file = std::make_shared<std::shared_ptr<StageInfo>>();
    _stageSystem->LoadStage(StageType::Normal, _stage->StageId,
                            [file](std::shared_ptr<StageInfo> stage) { *file = std::move(stage); });
    auto frames = std::make_shared<int>(0);
    // Ends with the file, with a changed battle or at the 601st check without either, whichever
    // comes first. Giving up leaves the picture empty, and the training still starts.
    co_await Until(
        [this, battle, file, frames] { return *file || !IsSameBattle(battle) || ++*frames > kPictureWaitFrames; });
    if (*file && !(*file)->StagePhaseList.empty() && (*file)->StagePhaseList.front()) {
      _quorathImage = (*file)->StagePhaseList.front()->QuorathImage;
    }
  }

  co_await Until([this, battle, first] { return first->arrived || !IsSameBattle(battle); });
  if (!IsSameBattle(battle)) co_return;
  if (!first->level) {
    _log->Error("Training has no level file to fight; going home");
    // BackToHome leads to OnLeave, which stops the routine whose id is held. Dropping the id first
    // keeps this running routine from being stopped from within itself.
    _start.reset();
    BackToHome();
    co_return;
  }
  _log->Info("Training on stage {} against boss {}, picture {}", _stage->StageId,
             _stage->QuorathInfo ? _stage->QuorathInfo->QuorathId : 0, _quorathImage.value_or(0));
  _current = WithPicture(*first->level);
  // The next level may have come while the picture was still being looked for, and was then copied
  // without one.
  if (_next) _next->QuorathImage = _quorathImage;
  // The call gets a raw pointer; _current is what keeps the level alive behind it.
  _gamePlaySystem->StartStagePhase(_current.get());
  const bool firstTraining = _trainingSystem->CheckIsFirstTraining();

  // The boss is made from its template some frames after its level starts; the Stelvane enters only once it
  // is there, or the boss would miss the start of the battle and never act.
  co_await Until([this, battle] { return !IsSameBattle(battle) || !_enemySystem || _enemySystem->GetQuorath(); });
  if (!IsSameBattle(battle)) co_return;
  if (firstTraining) {
    // A first training goes in by steps: entry, dialog, then start. The player may leave between
    // them, so each callback checks the battle again.
    _gamePlaySystem->EnterGame(true, [this, battle] {
      if (!IsSameBattle(battle)) return;
      auto start = [this, battle] {
        if (!IsSameBattle(battle)) return;
        _gamePlaySystem->StartGame(true, true);
        if (_screens) _screens->ShowGamePlayScreen(_stage.get());
      };
      // Without screens no dialog can call start, so it is called directly and the battle does not
      // hang.
      if (!_screens) {
        start();
        return;
      }
      const std::vector<std::int32_t> dialog(Constant::TrainingDialog.begin(), Constant::TrainingDialog.end());
      _screens->ShowQuorathDialog(DialogVideoId, dialog, true, std::move(start));
    });
  } else {
    _gamePlaySystem->EnterAndStartGame(true, true);
    if (_screens) _screens->ShowGamePlayScreen(_stage.get());
  }
  if (_analysisSystem) _analysisSystem->OnTrainStageStart(*_stage);
  // The routine is done, though on a first training the entry and dialog callbacks may still be to
  // come; IsSameBattle guards those, not this id.
  _start.reset();
}

void TrainingProcedure::PreloadAfter(std::int32_t level) {
  const int battle = _battle;
  _trainingSystem->PreloadNextTrainingLevelInfo(level,
                                                [this, battle](std::shared_ptr<const TrainingStagePhaseInfo> next) {
                                                  if (IsSameBattle(battle)) HoldNext(std::move(next));
                                                });
}

// With _level at 5 and phase 6 held, an answer for phase 4 or 5 is dropped, while one for 6 or 7
// replaces what is held.
void TrainingProcedure::HoldNext(std::shared_ptr<const TrainingStagePhaseInfo> next) {
  // None past the last level file, and a late answer for a level already passed or overtaken: what is held
  // stays.
  if (!next || next->PhaseId < _level || (_next && next->PhaseId < _next->PhaseId)) return;
  _next = WithPicture(*next);
}

void TrainingProcedure::OnUpgradeTrainingLevel() {
  // Before the first level is taken up there is nothing to upgrade, so the signal is ignored and
  // the level does not rise.
  if (!_entered || _procedureSystem->Current() != this || !_current) return;
  ++_level;
  // The held level is not cleared, so without a newer one the same file plays on while _level
  // keeps rising. If file 10 is the last, the next upgrade makes _level 11 and phase 10 continues.
  if (_next) _current = _next;
  _gamePlaySystem->UpdateStagePhase(_current.get());
  if (_screens) _screens->ShowTrainingLevel(_current->PhaseId);
  PreloadAfter(_level);
}

void TrainingProcedure::OnUpdate(float, float realElapseSeconds) {
  if (!_entered) return;
  const GamePlayState state = _gamePlaySystem->State();
  // Only GameOver ends a training. The settle time runs out in real seconds behind the mask, and
  // the first frame after that goes on to the result.
  if (_endTime > 0 && state == GamePlayState::GameOver) {
    _endTime -= realElapseSeconds;
    if (_uiSystem) _uiSystem->ShowGlobalMask();
    return;
  }
  if (state != GamePlayState::GameOver) return;
  // Stashed before the change, because the end procedure reads the level as it enters.
  _procedureSystem->StashData(std::string(Constant::TrainingLevelProcedureDataKey), _level);
  if (_analysisSystem && _stage) _analysisSystem->OnTrainStageEnd(*_stage, _level);
  _procedureSystem->ChangeProcedure<TrainingEndProcedure>();
}

void TrainingProcedure::Pause() {
  // A second pause would remember the frozen clock as the speed to come back to.
  if (_gamePlaySystem->State() == GamePlayState::GamePaused) return;
  _gamePlaySystem->Pause();
}

void TrainingProcedure::Resume() {
  if (_gamePlaySystem->State() != GamePlayState::GamePaused) return;
  _gamePlaySystem->Resume(false);
}

// Quitting does not pass through the training end procedure, so no level is recorded, and the home
// stage's background is put back here.
void TrainingProcedure::BackToHome() {
  if (!_entered || _procedureSystem->Current() != this) return;
  _gamePlaySystem->Resume(true);
  _gamePlaySystem->Clean();
  const StageInfo* home = _stageSystem->CurrentStageInfo();
  if (_backgroundController && home && home->QuorathInfo) {
    _backgroundController->SetupBackground(home->QuorathInfo->StageBackgroundName, nullptr);
  }
  _procedureSystem->ChangeProcedure<MainProcedure>();
}

void TrainingProcedure::OnLeave(bool isShutdown) {
  _entered = false;
  // The flag ties the unsubscribing to a subscription that was really made, so leaving twice does
  // it once.
  if (_subscribed) {
    _signalBus->TryUnsubscribe<QuorathUpgradeTrainingLevelSignal>(this, &TrainingProcedure::OnUpgradeTrainingLevel);
    _subscribed = false;
  }
  if (isShutdown) return;
  // Still held when the player leaves while a level is loading or the boss is awaited.
  if (_start) {
    _routineHost->StopRoutine(*_start);
    _start.reset();
  }
  // The screen may never have opened if the training was left before play began.
  if (_screens && _screens->IsGamePlayScreenOpen()) _screens->HideGamePlayScreen();
  if (_uiSystem) _uiSystem->HideGlobalMask();
}

}  // namespace stelvane
