#pragma once

#include "battle/quorath/quorath_state.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class TweenRunner;
}

namespace stelvane {

class Quorath;
class QuorathStateManager;

/// Hidden and out of reach until the battle lets the boss act or speak.
class QuorathIdleState final : public IQuorathState {
 public:
  void EnterState() override;
  void ExitState() override;
  void Update() override;

 private:
  Injected<QuorathStateManager> _manager;
  Injected<Quorath> _quorath;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
