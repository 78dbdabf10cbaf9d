#pragma once

#include <cstdint>

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class MinionController;

/// A minion that, killed by the player, bursts into smaller, faster copies of itself.
class DeathSplit final : public BaseMinionBehavior {
 public:
  void OnDeath(MinionKilledType type) override;
  void Describe(engine::Fields& fields) override;

 private:
  Injected<MinionController> _minionController;
  std::int32_t _numberOfMinions = 3;
  float _hpRate = 0.02f;
};

}  // namespace stelvane
