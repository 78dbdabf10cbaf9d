/*
 * Keeps at most one phase handler active and passes frame time on to it. A change leaves the old
 * handler before it enters the new one. Construct has to fill the handler table before the first
 * change, or no phase starts.
 */
#include "battle/phase/stage_phase_manager.hpp"

#include "battle/phase/boss_with_minions_stage_phase.hpp"
#include "battle/phase/only_boss_stage_phase.hpp"
#include "battle/phase/only_minions_stage_phase.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/core/clock.hpp"

namespace stelvane {

void StagePhaseManager::Construct(OnlyBossStagePhase* onlyBoss, OnlyMinionsStagePhase* onlyMinions,
                                  BossWithMinionsStagePhase* bossWithMinions) {
  // The order matters: ChangePhase takes the type's numeric value minus one as the slot, so 1
  // picks the first handler and 3 the last.
  _phases = {onlyBoss, onlyMinions, bossWithMinions};
}

void StagePhaseManager::ChangePhase(const StagePhaseInfo& phase) {
  if (_current) {
    IStagePhase* leaving = _current;
    // Cleared before the leave call, so code run by that call already sees no current phase.
    _current = nullptr;
    leaving->OnLeave(false, _currentType, phase.PhaseType);
  }
  _currentType = phase.PhaseType;
  const int index = static_cast<int>(phase.PhaseType) - 1;
  // Stage files carry only the three kinds; anything else has no handler and the phase never starts.
  if (index < 0 || index >= static_cast<int>(_phases.size()) || !_phases[index]) return;
  _current = _phases[index];
  _current->OnEnter(phase);
}

void StagePhaseManager::Tick() {
  if (_current) _current->OnUpdate(_clock->DeltaTime(), _clock->UnscaledDeltaTime());
}

bool StagePhaseManager::HasCurrentPhaseFinished() const { return !_current || _current->HasFinished(); }

void StagePhaseManager::OnDestroy() {
  if (!_current) return;
  IStagePhase* leaving = _current;
  _current = nullptr;
  leaving->OnLeave(true, _currentType, StagePhaseType::None);
}

}  // namespace stelvane
