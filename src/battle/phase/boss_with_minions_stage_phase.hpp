#pragma once

#include "battle/phase/quorath_stage_phase.hpp"

namespace stelvane {

/// A phase against the boss while minion waves come.
class BossWithMinionsStagePhase final : public QuorathStagePhase {
 public:
  BossWithMinionsStagePhase() : QuorathStagePhase(true) {}
};

}  // namespace stelvane
