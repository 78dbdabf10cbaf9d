/*
 * Runs a boss phase: both ways in wait for the boss before entering the game, and a win leads
 * through the hit video, if the phase has one, to the end dialog or the plain end. The finished
 * flag is set only at the end of that chain. Each wait and callback is tied to the current entry,
 * so leaving the phase breaks the chain wherever it stands.
 */
#include "battle/phase/quorath_stage_phase.hpp"

#include "battle/enemy/enemy_system.hpp"
#include "battle/gameplay/battle_screens.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/gameplay/player_unit.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "framework/routine_host.hpp"
#include "services/media/video_system.hpp"

namespace stelvane {

bool QuorathStagePhase::HitVideoSeen(int hitVideoId) const {
  const StageInfo* stage = Stage();
  const NormalStagePhaseInfo* phase = Phase();
  if (!stage || !phase) return false;
  return _stageSystem->HasShownHitVideo(stage->StageType, stage->StageId, phase->PhaseId, hitVideoId);
}

void QuorathStagePhase::OnEnter(const StagePhaseInfo& phase) {
  _finished = false;
  // Must precede the checks below, because it sets the stage and phase that HitVideoSeen reads.
  BaseStagePhase::OnEnter(phase);
  if (!_videoSystem) return;
  // The same test as in TryToShowHitVideo: a hit video that was seen plays again only while kill
  // animations are shown.
  const bool skipHit = phase.HitVideo && !_gamePlaySystem->IsKillAnimationShown() && HitVideoSeen(*phase.HitVideo);
  if (skipHit) return;
  if (phase.HitVideo) _videoSystem->PrepareVideo(*phase.HitVideo, nullptr);
  if (phase.QuorathNextVideo) _videoSystem->PrepareVideo(*phase.QuorathNextVideo, nullptr);
}

void QuorathStagePhase::WhenQuorathIsThere(std::function<void()> action) {
  auto left = EntryLeft();
  // Leaving the phase ends the wait as well, or it would go on polling for a boss that may not
  // come. WhileEntered then keeps the action from running.
  _routineHost->CallUntil([this, left] { return left() || _enemySystem->GetQuorath() != nullptr; },
                          WhileEntered(std::move(action)));
}

void QuorathStagePhase::StartPhaseWithDialog(const NormalStagePhaseInfo& phase) {
  BaseStagePhase::StartPhaseWithDialog(phase);
  // Three steps in a row: the boss exists, the game has been entered, the dialog opens. `phase` is
  // held by reference through all of them.
  WhenQuorathIsThere(
      [this, &phase] { _gamePlaySystem->EnterGame(true, WhileEntered([this, &phase] { StartDialog(phase); })); });
}

void QuorathStagePhase::StartPhase(const NormalStagePhaseInfo&) {
  WhenQuorathIsThere([this] {
    _gamePlaySystem->EnterAndStartGame(true, _withMinion);
    ShowBattleScreen();
  });
}

void QuorathStagePhase::AfterStartDialogClosed(const NormalStagePhaseInfo&) {
  ShowBattleScreen();
  _gamePlaySystem->StartGame(true, _withMinion);
}

void QuorathStagePhase::OnPhaseFinished() {
  // Shooting stops before the hit video or the ending begins.
  StopStelvaneShooting();
  const NormalStagePhaseInfo* phase = Phase();
  if (phase && phase->HitVideo) {
    TryToShowHitVideo(*phase->HitVideo);
  } else {
    EndWithDialogOrNot();
  }
}

void QuorathStagePhase::TryToShowHitVideo(int hitVideoId) {
  const bool seen = HitVideoSeen(hitVideoId);
  // An unseen video plays even with kill animations off; a seen one plays only with them on.
  if (!_gamePlaySystem->IsKillAnimationShown() && seen) {
    EndWithDialogOrNot();
    return;
  }
  CancelStelvaneMove();
  if (_screens) _screens->ShowQuorathHit(hitVideoId, WhileEntered([this] { EndWithDialogOrNot(); }));
  if (!seen) {
    if (const StageInfo* stage = Stage()) {
      // Phase() needs no test here, as OnPhaseFinished has checked it before calling.
      _stageSystem->MarkHitVideoShown(stage->StageType, stage->StageId, Phase()->PhaseId, hitVideoId);
    }
  }
  // Without screens no callback will carry on, so the ending follows directly, after the video has
  // been marked.
  if (!_screens) EndWithDialogOrNot();
}

void QuorathStagePhase::EndPhase(const NormalStagePhaseInfo&) { _finished = true; }
void QuorathStagePhase::AfterEndDialogClosed(const NormalStagePhaseInfo&) { _finished = true; }

}  // namespace stelvane
