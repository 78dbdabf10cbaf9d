/*
 * Keeps one state current, updates it at each Tick and switches through ChangeState. A state
 * entered during a Tick gets its first Update on the next one, so going from End through Idle to
 * Attack takes two ticks.
 */
#include "battle/quorath/quorath_state_manager.hpp"

#include "battle/quorath/quorath_states.hpp"

namespace stelvane {

void QuorathStateManager::Construct(Quorath* quorath, QuorathIdleState* idle, QuorathAttackState* attack,
                                    QuorathDialogueState* dialogue, QuorathEndState* end) {
  _quorath = quorath;
  // The order follows QuorathState minus one: Dialogue is 3 and sits at index 2.
  _states = {idle, attack, dialogue, end};
}

void QuorathStateManager::Initialize() { ChangeState(QuorathState::Idle); }

void QuorathStateManager::Tick() {
  if (_current) _current->Update();
}

void QuorathStateManager::ChangeState(QuorathState state) {
  if (state == _currentState) return;
  _currentState = state;
  if (IQuorathState* leaving = _current) {
    // Cleared first, so a call back into the manager during ExitState cannot exit the same state
    // twice.
    _current = nullptr;
    leaving->ExitState();
  }
  const int index = static_cast<int>(state) - 1;
  if (index < 0 || index >= static_cast<int>(_states.size())) return;
  _current = _states[index];
  _current->EnterState();
}

void QuorathStateManager::OnDestroy() {
  IQuorathState* leaving = _current;
  _current = nullptr;
  if (leaving) leaving->ExitState();
}

}  // namespace stelvane
