#pragma once

#include "battle/quorath/quorath_state.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class Quorath;
class QuorathStateManager;
struct StagePhaseEndSignal;

/// The boss is dead: at the end of a phase that is not the last it flies back out and hides; a revive
/// brings it back through the idle state.
class QuorathEndState final : public IQuorathState {
 public:
  static constexpr float FlyBackSeconds = 0.5f;

  void EnterState() override;
  void ExitState() override;
  void Update() override;
  void OnStagePhaseEnd(const StagePhaseEndSignal& signal);

 private:
  Injected<QuorathStateManager> _manager;
  Injected<Quorath> _quorath;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::TweenRunner> _tweens;
  bool _subscribed = false;
};

}  // namespace stelvane
