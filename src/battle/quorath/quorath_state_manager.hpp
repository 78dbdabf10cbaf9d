#pragma once

#include <array>

#include "battle/quorath/quorath_state.hpp"
#include "engine/inject/hooks.hpp"

namespace stelvane {

class Quorath;
class QuorathIdleState;
class QuorathAttackState;
class QuorathDialogueState;
class QuorathEndState;

/// Decides, frame by frame, what the boss does on screen. It lives in the boss template's own container,
/// which initialises and ticks it for as long as the boss exists.
class QuorathStateManager final : public engine::Initializable, public engine::Tickable {
 public:
  void Construct(Quorath* quorath, QuorathIdleState* idle, QuorathAttackState* attack, QuorathDialogueState* dialogue,
                 QuorathEndState* end);
  void Initialize() override;
  void Tick() override;

  /// Nothing when `state` is the current one.
  void ChangeState(QuorathState state);
  QuorathState CurrentState() const { return _currentState; }
  /// Leaves the current state for good: the boss is going.
  void OnDestroy();

  /// The post every fly-in heads for: the centre, three quarters of the way up the screen, in viewport terms.
  static constexpr float PostViewportX = 0.5f;
  static constexpr float PostViewportY = 0.75f;

 private:
  Quorath* _quorath = nullptr;
  std::array<IQuorathState*, 4> _states{};
  IQuorathState* _current = nullptr;
  QuorathState _currentState = QuorathState::None;
};

}  // namespace stelvane
