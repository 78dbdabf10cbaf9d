#pragma once

namespace stelvane {

/// What one flame of the ring of fire burns with: its damage per hit, how long it takes to relight after it
/// has burnt out, and whether the doubled look is on.
struct SingleFireSetting {
  double DamageAmount = 0;
  float ReplenishInterval = 0;
  bool IsDamageUpgrade = false;
};

}  // namespace stelvane
