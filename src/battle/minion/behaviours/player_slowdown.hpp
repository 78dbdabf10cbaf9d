#pragma once

#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class GamePlaySystem;
class MinionScaleHandler;

/// A minion that slows the Stelvane while it is near it. The Stelvane carries one minion slow at most, so
/// the first such minion to move away or leave play lifts it for all.
class PlayerSlowdown final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnUpdate() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

  bool IsSlowing() const { return _slowing; }

 private:
  Injected<GamePlaySystem> _gamePlaySystem;
  float _slowdownRadius = 6;
  float _slowdownPercentage = 0.2f;
  MinionScaleHandler* _scaleHandler = nullptr;
  bool _slowing = false;
};

}  // namespace stelvane
