#pragma once

#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class CameraImpulse;
class Random;
}  // namespace engine

namespace stelvane {

/// Shakes the battle camera: at the Quorath's death, at minion deaths and for the air burst.
class CameraController {
 public:
  static constexpr float MinVelocity = 0.01f;
  static constexpr float MaxVelocity = 0.03f;

  /// One impulse of a small random velocity on each axis of the screen.
  void ShakeCamera();

 private:
  Injected<engine::CameraImpulse> _impulseSource;
  Injected<engine::Random> _random;
};

}  // namespace stelvane
