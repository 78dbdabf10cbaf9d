/*
 * Listens for the end of the phase while the boss is dead and sends the body back out when it
 * comes. The subscription lasts from EnterState to ExitState, so a phase end fired before entry
 * goes unheard. Clearing _isDie, as Revive and PrepareDialogue do, leads on to idle.
 */
#include "battle/quorath/quorath_end_state.hpp"

#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"

namespace stelvane {

void QuorathEndState::EnterState() {
  _signalBus->Subscribe<StagePhaseEndSignal>(this, &QuorathEndState::OnStagePhaseEnd);
  _subscribed = true;
}

void QuorathEndState::ExitState() {
  if (_subscribed) _signalBus->TryUnsubscribe<StagePhaseEndSignal>(this, &QuorathEndState::OnStagePhaseEnd);
  _subscribed = false;
}

void QuorathEndState::Update() {
  if (!_quorath->IsDie()) _manager->ChangeState(QuorathState::Idle);
}

void QuorathEndState::OnStagePhaseEnd(const StagePhaseEndSignal& signal) {
  if (signal.Phase && signal.Phase->IsLast) return;  // the dead boss stays until the battle is cleaned
  Quorath* quorath = _quorath.Get();
  // The completion holds a Ref instead of a plain pointer, so a boss destroyed on the way out is
  // not touched.
  _tweens->Move(quorath->CachedTransform(), quorath->SourcePosition(), FlyBackSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([boss = engine::Ref<Quorath>(quorath)] {
        if (boss) boss->Hide();
      });
}

}  // namespace stelvane
