#pragma once

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class GamePlaySystem;

/// A minion that, while level with the Stelvane across the field (at any height), speeds up and veers away
/// from it sideways, and takes up its own course again once the Stelvane is far enough to one side.
class PlayerEvasion final : public BaseMinionBehavior {
 public:
  void OnUpdate() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

  bool IsEvading() const { return _boostApplied; }

 private:
  Injected<GamePlaySystem> _gamePlaySystem;
  float _evasionDistance = 3;
  float _evasionSpeedBoost = 0.5f;
  bool _boostApplied = false;
};

}  // namespace stelvane
