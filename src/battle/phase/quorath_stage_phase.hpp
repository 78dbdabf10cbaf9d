#pragma once

#include "battle/phase/base_stage_phase.hpp"

namespace stelvane {

class VideoSystem;

/// A phase fought against the boss, with minions or without: it waits for the boss to exist before the
/// Stelvane enters, prepares the hit and next videos, and plays the hit video when the boss falls.
class QuorathStagePhase : public BaseStagePhase {
 public:
  explicit QuorathStagePhase(bool withMinion) : _withMinion(withMinion) {}

  void OnEnter(const StagePhaseInfo& phase) override;
  void OnPhaseFinished() override;
  bool HasFinished() const override { return _finished; }

 protected:
  void StartPhaseWithDialog(const NormalStagePhaseInfo& phase) override;
  void StartPhase(const NormalStagePhaseInfo& phase) override;
  void EndPhase(const NormalStagePhaseInfo& phase) override;
  void AfterStartDialogClosed(const NormalStagePhaseInfo& phase) override;
  void AfterEndDialogClosed(const NormalStagePhaseInfo& phase) override;
  void TryToShowHitVideo(int hitVideoId);

 private:
  /// Runs `action` once the enemy system holds the boss, unless the phase was left first.
  void WhenQuorathIsThere(std::function<void()> action);
  bool HitVideoSeen(int hitVideoId) const;

  Injected<VideoSystem> _videoSystem{engine::kOptional};
  bool _withMinion;
  bool _finished = false;
};

}  // namespace stelvane
