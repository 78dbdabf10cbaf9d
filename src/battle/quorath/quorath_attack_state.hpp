#pragma once

#include "battle/quorath/quorath_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class Random;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class Quorath;
class QuorathStateManager;

/// The boss is fought: it reaches its post, out of reach on the way, then roams its phase's box in straight
/// legs at its own speed until it dies.
class QuorathAttackState final : public IQuorathState {
 public:
  static constexpr float FlyInSeconds = 1.2f;
  /// Closer to the post than this, it starts roaming at once.
  static constexpr float PostTolerance = 0.2f;

  void EnterState() override;
  void ExitState() override;
  void Update() override;

  bool IsRoaming() const;

 private:
  void StartRoaming();
  Routine Roam();

  Injected<QuorathStateManager> _manager;
  Injected<Quorath> _quorath;
  Injected<engine::Camera> _mainCamera;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Random> _random;
  RoutineId _roaming;
  float _speed = 1;
};

}  // namespace stelvane
