/*
 * Runs the course that normal phases share: an entry records the stage and phase and then opens
 * the start dialog or starts at once, and a win makes the same choice for the ending. The virtual
 * steps do little here and are filled in by derived phases. A counter raised on every entry and
 * leave tells late callbacks that their entry is over.
 */
#include "battle/phase/base_stage_phase.hpp"

#include "battle/enemy/enemy_system.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"

namespace stelvane {

namespace {
// Stands in for a phase of another type, so that `_phase` is not null after an entry.
const NormalStagePhaseInfo kNoPhase;
}

// The count is captured when the wrapper is made, not when it runs: one made in entry 3 does
// nothing once a leave has raised the count to 4. It also captures `this`, so the phase handler
// must outlive the callback.
std::function<void()> BaseStagePhase::WhileEntered(std::function<void()> action) {
  return [this, entry = _entry, action = std::move(action)] {
    if (_entry == entry) action();
  };
}

// For waits that should give up, not just stay silent, when the phase is left.
std::function<bool()> BaseStagePhase::EntryLeft() const {
  return [this, entry = _entry] { return _entry != entry; };
}

void BaseStagePhase::OnEnter(const StagePhaseInfo& phase) {
  // Raised first, so that callbacks made further down carry the new count.
  ++_entry;
  _stage = _stageSystem->CurrentStageInfo();
  // Training levels reach a phase handler only through tests; they have no dialogs.
  const auto* normal = dynamic_cast<const NormalStagePhaseInfo*>(&phase);
  _phase = normal ? normal : &kNoPhase;
  _gamePlaySystem->StartStagePhase(&phase);
  const NormalStagePhaseInfo& p = *_phase;
  const StageType type = _stage ? _stage->StageType : StageType::Normal;
  const int stageId = _stage ? _stage->StageId : 0;
  // The last argument tells the start dialog (true) from the end dialog (false); the two are
  // marked separately.
  if (!p.QuorathStartDialog.empty() && !_stageSystem->HasShowDialog(type, stageId, phase.PhaseId, true)) {
    _stageSystem->MarkDialog(type, stageId, phase.PhaseId, true);
    StartPhaseWithDialog(p);
  } else {
    StartPhase(p);
    ShowBattleScreen();
  }
  // Sent on both paths, possibly while a derived phase is still waiting for its boss or its
  // dialog.
  _signalBus->Fire(StagePhaseStartSignal{});
}

void BaseStagePhase::OnLeave(bool isShutdown, StagePhaseType, StagePhaseType nextType) {
  // Comes before the early returns, so pending callbacks lapse on shutdown too and when no boss
  // phase follows.
  ++_entry;
  if (isShutdown) return;
  if (nextType != StagePhaseType::OnlyBoss && nextType != StagePhaseType::BossWithMinions) return;
  // The same boss fights the next phase, whatever kind this one was.
  if (Quorath* quorath = _enemySystem->GetQuorath()) quorath->Revive();
}

void BaseStagePhase::OnUpdate(float, float) {}

void BaseStagePhase::OnPhaseFinished() { EndWithDialogOrNot(); }

void BaseStagePhase::EndWithDialogOrNot() {
  // Null only before the first entry, when there is nothing to end.
  if (!_phase) return;
  const NormalStagePhaseInfo& p = *_phase;
  const StageType type = _stage ? _stage->StageType : StageType::Normal;
  const int stageId = _stage ? _stage->StageId : 0;
  if (!p.QuorathEndDialog.empty() && !_stageSystem->HasShowDialog(type, stageId, p.PhaseId, false)) {
    _stageSystem->MarkDialog(type, stageId, p.PhaseId, false);
    EndPhaseWithDialog(p);
  } else {
    EndPhase(p);
  }
}

// Does not open the dialog: derived phases extend this and call StartDialog once the game has been
// entered.
void BaseStagePhase::StartPhaseWithDialog(const NormalStagePhaseInfo&) { CancelStelvaneMove(); }
void BaseStagePhase::StartPhase(const NormalStagePhaseInfo&) {}
void BaseStagePhase::EndPhase(const NormalStagePhaseInfo&) {}
void BaseStagePhase::AfterStartDialogClosed(const NormalStagePhaseInfo&) { ShowBattleScreen(); }
void BaseStagePhase::AfterEndDialogClosed(const NormalStagePhaseInfo&) {}

void BaseStagePhase::EndPhaseWithDialog(const NormalStagePhaseInfo& phase) {
  CancelStelvaneMove();
  HideBattleScreen();
  EndDialog(phase);
}

void BaseStagePhase::ShowBattleScreen() {
  if (_screens) _screens->ShowGamePlayScreen(_stage);
}

void BaseStagePhase::HideBattleScreen() {
  if (_screens) _screens->HideGamePlayScreen();
}

void BaseStagePhase::StartDialog(const NormalStagePhaseInfo& phase) {
  if (!_screens) return;
  // The callback keeps a reference to `phase`, which must therefore stay alive until the dialog
  // closes.
  _screens->ShowQuorathDialog(phase.QuorathVideo.value_or(0), phase.QuorathStartDialog, true,
                              WhileEntered([this, &phase] { AfterStartDialogClosed(phase); }));
}

void BaseStagePhase::EndDialog(const NormalStagePhaseInfo& phase) {
  if (!_screens) return;
  // A boss that changes shape shows its next look, when the phase names one; otherwise its own video.
  const bool changes = _stage && _stage->QuorathInfo && _stage->QuorathInfo->QuorathType == 1;
  // With own video 4 and next video 9, a boss that changes shape shows 9 and any other shows 4.
  const auto video = changes && phase.QuorathNextVideo ? phase.QuorathNextVideo : phase.QuorathVideo;
  _screens->ShowQuorathDialog(video.value_or(0), phase.QuorathEndDialog, !phase.IsLast,
                              WhileEntered([this, &phase] { AfterEndDialogClosed(phase); }));
}

void BaseStagePhase::CancelStelvaneMove() {
  if (PlayerUnit* unit = _gamePlaySystem->Stelvane()) unit->CancelMove();
}

void BaseStagePhase::StopStelvaneShooting() {
  if (PlayerUnit* unit = _gamePlaySystem->Stelvane()) unit->StopShooting();
}

}  // namespace stelvane
