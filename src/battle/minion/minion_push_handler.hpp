#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.hpp"

namespace stelvane {

/// A push that fades: knock-back after a hit, and the air burst's blast. A new push replaces a running one.
class MinionPushHandler final : public engine::Component {
 public:
  /// `decayPerSecond` (0 to 1) is what is left of the speed after one second.
  void ApplyPush(glm::vec2 direction, float initialSpeed, float decayPerSecond);
  /// Moves the object by this frame's share of the push; the push ends once slower than 0.1 a second.
  void Step(float deltaTime);
  void Stop();

  bool IsPushing() const { return _pushing; }
  glm::vec2 Velocity() const { return _velocity; }

 private:
  glm::vec2 _velocity{0.0f};
  float _decay = 0;
  bool _pushing = false;
};

}  // namespace stelvane
