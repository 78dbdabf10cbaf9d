#pragma once

#include "battle/minion/minion_behavior.hpp"

namespace stelvane {

/// A minion that grows a little with every hit, for the rest of its life.
class GrowOnHit final : public BaseMinionBehavior {
 public:
  void OnTakeDamage(double damage) override;
  void Describe(engine::Fields& fields) override;

 private:
  float _scaleIncreasePerHit = 0.001f;
};

}  // namespace stelvane
