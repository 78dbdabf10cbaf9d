/*
 * Runs a phase that has no boss to wait for, so the game is entered at once. The phase counts as
 * finished only after the last step of its ending, which is EndPhase or the closing of the end
 * dialog.
 */
#include "battle/phase/only_minions_stage_phase.hpp"

#include "battle/gameplay/game_play_system.hpp"

namespace stelvane {

void OnlyMinionsStagePhase::OnEnter(const StagePhaseInfo& phase) {
  // Left set from an earlier run, the flag would report the new entry as finished at once.
  _finished = false;
  BaseStagePhase::OnEnter(phase);
}

void OnlyMinionsStagePhase::StartPhaseWithDialog(const NormalStagePhaseInfo& phase) {
  BaseStagePhase::StartPhaseWithDialog(phase);
  _gamePlaySystem->EnterGame(false, WhileEntered([this, &phase] { StartDialog(phase); }));
}

void OnlyMinionsStagePhase::StartPhase(const NormalStagePhaseInfo&) {
  // The flags stand for boss and minions, in that order.
  _gamePlaySystem->EnterAndStartGame(false, true);
  ShowBattleScreen();
}

void OnlyMinionsStagePhase::AfterStartDialogClosed(const NormalStagePhaseInfo&) {
  ShowBattleScreen();
  _gamePlaySystem->StartGame(false, true);
}

void OnlyMinionsStagePhase::OnPhaseFinished() {
  EndWithDialogOrNot();
  StopStelvaneShooting();
}

void OnlyMinionsStagePhase::EndPhase(const NormalStagePhaseInfo&) { _finished = true; }
void OnlyMinionsStagePhase::AfterEndDialogClosed(const NormalStagePhaseInfo&) { _finished = true; }

}  // namespace stelvane
