#pragma once

#include "battle/phase/quorath_stage_phase.hpp"

namespace stelvane {

/// A phase against the boss alone.
class OnlyBossStagePhase final : public QuorathStagePhase {
 public:
  OnlyBossStagePhase() : QuorathStagePhase(false) {}
};

}  // namespace stelvane
