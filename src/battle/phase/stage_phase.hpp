#pragma once

namespace stelvane {

class StagePhaseInfo;
enum class StagePhaseType : int;

/// One kind of phase as the phase machine drives it: entered with its phase, told when the boss's death (or
/// the last minion's) has been played out, asked whether its end sequence is over, and left.
class IStagePhase {
 public:
  virtual ~IStagePhase() = default;
  virtual void OnEnter(const StagePhaseInfo& phase) = 0;
  virtual void OnLeave(bool isShutdown, StagePhaseType currentType, StagePhaseType nextType) = 0;
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual bool HasFinished() const = 0;
  virtual void OnPhaseFinished() = 0;
};

}  // namespace stelvane
