#pragma once

namespace stelvane {

/// One state of the game's flow: the launch chain, home, battle, results or training. Exactly one is
/// current at a time; `GameProcedureSystem` enters, updates and leaves them.
class BaseGameProcedure {
 public:
  virtual ~BaseGameProcedure() = default;

  /// Once, when the procedure is registered.
  virtual void OnInit() {}
  /// Each time the procedure becomes current.
  virtual void OnEnter() {}
  /// Every frame while current, with the frame's scaled and unscaled time.
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    (void)realElapseSeconds;
  }
  /// Each time the procedure stops being current; `isShutdown` only when the game shuts down.
  virtual void OnLeave(bool isShutdown) { (void)isShutdown; }
  /// Once, at shut-down.
  virtual void OnDestroy() {}
};

}  // namespace stelvane
