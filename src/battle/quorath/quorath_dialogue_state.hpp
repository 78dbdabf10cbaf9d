#pragma once

#include "battle/quorath/quorath_state.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class Quorath;
class QuorathStateManager;

/// The boss flies in to its post to speak its lines, and waits there to be let loose.
class QuorathDialogueState final : public IQuorathState {
 public:
  static constexpr float FlyInSeconds = 1.2f;

  void EnterState() override;
  void ExitState() override {}
  void Update() override;

 private:
  Injected<QuorathStateManager> _manager;
  Injected<Quorath> _quorath;
  Injected<engine::Camera> _mainCamera;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
