#pragma once

#include "battle/phase/base_stage_phase.hpp"

namespace stelvane {

/// A phase of minion waves alone: it is won when the minions the Stelvane kills add up to the phase's
/// progress, and needs no boss.
class OnlyMinionsStagePhase final : public BaseStagePhase {
 public:
  void OnEnter(const StagePhaseInfo& phase) override;
  void OnPhaseFinished() override;
  bool HasFinished() const override { return _finished; }

 protected:
  void StartPhaseWithDialog(const NormalStagePhaseInfo& phase) override;
  void StartPhase(const NormalStagePhaseInfo& phase) override;
  void EndPhase(const NormalStagePhaseInfo& phase) override;
  void AfterStartDialogClosed(const NormalStagePhaseInfo& phase) override;
  void AfterEndDialogClosed(const NormalStagePhaseInfo& phase) override;

 private:
  bool _finished = false;
};

}  // namespace stelvane
