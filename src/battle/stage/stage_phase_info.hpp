#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/stage/stage_type.hpp"

namespace stelvane {

/// One phase of a stage: what the boss is, where it roams, and how minions come. Pictures and videos are
/// ids of the picture and video catalogues; an id that is absent means none.
class StagePhaseInfo {
 public:
  virtual ~StagePhaseInfo() = default;

  /// The phase's position in its stage, from 1 (in training: the level number).
  std::int32_t PhaseId = 0;
  StagePhaseType PhaseType = StagePhaseType::None;
  /// The boss's hit points; in a minion-only phase, what the killed minions must add up to.
  double QuorathHp = 0;
  std::optional<std::int32_t> QuorathImage;
  /// Only for `UserB` players.
  std::optional<std::int32_t> QuorathNextImage;
  std::optional<std::int32_t> QuorathVideo;
  /// Only for `UserB` players.
  std::optional<std::int32_t> QuorathNextVideo;
  /// None when its id has no catalogue entry.
  std::optional<std::int32_t> HitVideo;
  /// Element 0 is the viewport minimum and element 1 the viewport size of the boss's roaming box.
  std::vector<glm::vec2> QuorathMovePos;
  std::int32_t MinQuorathMoveInterval = 0;
  std::int32_t MaxQuorathMoveInterval = 0;
  std::vector<std::int32_t> MinionIds;
  float SpawnIntervalMin = 0;
  float SpawnIntervalMax = 0;
  std::int32_t MinMinionsPerWave = 0;
  std::int32_t MaxMinionsPerWave = 0;
  float WaveHpPercentage = 0;
  /// Battle item ids a kill may drop, and their weights, side by side.
  std::vector<std::int32_t> DropItems;
  std::vector<std::int32_t> DropItemWeights;
  bool IsLast = false;
};

/// A phase of a normal stage: what it pays and what the boss says around it.
class NormalStagePhaseInfo : public StagePhaseInfo {
 public:
  double RewardGold = 0;
  double RewardGem = 0;
  /// Dialog line ids shown before the phase.
  std::vector<std::int32_t> QuorathStartDialog;
  /// Dialog line ids shown after it.
  std::vector<std::int32_t> QuorathEndDialog;
};

/// A level of the training ground, which pays idle income instead of rewards.
class TrainingStagePhaseInfo : public StagePhaseInfo {
 public:
  double ProfitPerMin = 0;
};

}  // namespace stelvane
