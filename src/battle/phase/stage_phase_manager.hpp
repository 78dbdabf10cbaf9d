#pragma once

#include <array>

#include "battle/stage/stage_type.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

class BossWithMinionsStagePhase;
class IStagePhase;
class OnlyBossStagePhase;
class OnlyMinionsStagePhase;
class StagePhaseInfo;

/// Plays a normal stage phase by phase: one handler per kind of phase, switched when the battle procedure
/// changes phase, and the answer to whether the current phase's end sequence is over.
class StagePhaseManager final : public engine::Tickable {
 public:
  void Construct(OnlyBossStagePhase* onlyBoss, OnlyMinionsStagePhase* onlyMinions,
                 BossWithMinionsStagePhase* bossWithMinions);

  void StartPhase(const StagePhaseInfo& phase) { ChangePhase(phase); }
  void ChangePhase(const StagePhaseInfo& phase);
  void Tick() override;
  /// True with no current phase.
  bool HasCurrentPhaseFinished() const;
  IStagePhase* CurrentPhase() const { return _current; }
  StagePhaseType CurrentPhaseType() const { return _currentType; }
  /// Leaves the current phase as a shut-down, when a battle is left.
  void OnDestroy();

 private:
  Injected<engine::FrameClock> _clock;
  IStagePhase* _current = nullptr;
  StagePhaseType _currentType = StagePhaseType::None;
  std::array<IStagePhase*, 3> _phases{};
};

}  // namespace stelvane
