#pragma once

namespace stelvane {

enum class QuorathState : int { None = 0, Idle = 1, Attack = 2, Dialogue = 3, End = 4 };

/// One state of the boss's state machine.
class IQuorathState {
 public:
  virtual ~IQuorathState() = default;
  virtual void EnterState() = 0;
  virtual void ExitState() = 0;
  virtual void Update() = 0;
};

}  // namespace stelvane
