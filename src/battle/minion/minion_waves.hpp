#pragma once

#include <vector>

#include "battle/minion/minion_spawn_setting.hpp"

namespace stelvane {

class Minion;

/// What the enemy system asks of the wave controller: waves started, refreshed, brought back and cleared,
/// the living minions, and the battle items' effects on all of them.
class MinionWaves {
 public:
  virtual ~MinionWaves() = default;
  virtual void StartGame(const MinionSpawnSetting& setting) = 0;
  virtual void UpdateSetting(const MinionSpawnSetting& setting) = 0;
  virtual void ReSpawn() = 0;
  virtual void ResetState() = 0;
  /// The living minions, in spawn order.
  virtual const std::vector<Minion*>& Minions() const = 0;
  virtual void SpeedDown() = 0;
  virtual void ResetSpeed() = 0;
  virtual void SpeedUp() = 0;
  virtual void IncreaseSize() = 0;
  virtual void ResetSize() = 0;
  virtual void SetKnockBack(bool active) = 0;
};

}  // namespace stelvane
