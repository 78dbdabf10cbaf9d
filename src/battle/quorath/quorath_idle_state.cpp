#include "battle/quorath/quorath_idle_state.hpp"

#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void QuorathIdleState::EnterState() { _quorath->Hide(); }

// A fly-back interrupted here never completes, so its hide never runs.
void QuorathIdleState::ExitState() { _tweens->KillTweensOf(_quorath->CachedTransform().GetHandle()); }

void QuorathIdleState::Update() {
  if (_quorath->IsMove()) {
    _manager->ChangeState(QuorathState::Attack);
  } else if (_quorath->IsDialogue()) {
    _manager->ChangeState(QuorathState::Dialogue);
  }
}

}  // namespace stelvane
