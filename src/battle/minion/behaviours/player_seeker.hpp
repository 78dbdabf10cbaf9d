#pragma once

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class GamePlaySystem;

/// A minion that, near the Stelvane, walks straight at it.
class PlayerSeeker final : public BaseMinionBehavior {
 public:
  void OnUpdate() override;
  void Describe(engine::Fields& fields) override;

 private:
  Injected<GamePlaySystem> _gamePlaySystem;
  float _seekRadius = 7;
};

}  // namespace stelvane
