#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace stelvane {

/// One training level as its file "t_{level}" holds it: the boss's hit points, the idle income per minute
/// that reaching the level earns, and the battle's rules for it. The file is a single record with no length.
struct TrainingLevelInfo {
  std::int32_t PhaseId = 0;
  double QuorathHp = 0;
  double ProfitPerMin = 0;
  /// The boss's roaming box in viewport units: the first pair is its position, the second its size.
  std::vector<glm::vec2> QuorathMovePos;
  std::int32_t MinQuorathMoveInterval = 0;
  std::int32_t MaxQuorathMoveInterval = 0;
  std::vector<std::int32_t> MinionIds;
  float SpawnIntervalMin = 0;
  float SpawnIntervalMax = 0;
  std::int32_t MinMinionsPerWave = 0;
  std::int32_t MaxMinionsPerWave = 0;
  float WaveHpPercentage = 0;
  std::vector<std::int32_t> DropItems;
  std::vector<std::int32_t> DropItemWeights;

  /// Throws ConfigReadError for a file that is short or whose two-number ranges hold fewer than two.
  static TrainingLevelInfo Parse(std::span<const std::byte> bytes);
};

}  // namespace stelvane
