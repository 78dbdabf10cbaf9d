#pragma once

#include <cstdint>
#include <vector>

namespace stelvane {

/// The wave rules of one phase, as the wave controller takes them.
struct MinionSpawnSetting {
  /// What the phase's minions add up to in a minion-only phase; the boss's hit points otherwise.
  double QuorathHp = 0;
  std::vector<std::int32_t> MinionIds;
  float SpawnIntervalMin = 0;
  float SpawnIntervalMax = 0;
  std::int32_t MinMinionsPerWave = 0;
  std::int32_t MaxMinionsPerWave = 0;
  float WaveHpPercentage = 0;
};

}  // namespace stelvane
