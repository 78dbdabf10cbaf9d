#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class Random;

/// A source of camera shakes, on the camera's object: each impulse swings the camera to and fro along its
/// direction, fading to nothing after `Duration` seconds. Impulses add up.
class CameraImpulse : public Component {
 public:
  /// A shake along `velocity`, as large as its length times the gain.
  void Generate(glm::vec2 velocity);
  /// A shake of `strength` in a direction drawn from `random`.
  void Generate(float strength, Random& random);

  /// How far the camera stands from its place now.
  glm::vec2 Offset() const;
  bool Shaking() const { return !_shakes.empty(); }
  float Duration() const { return _duration; }

  void Describe(Fields& fields) override;

 protected:
  void Update() override;

 private:
  struct Shake {
    glm::vec2 amplitude;
    float age;
  };
  float _duration = 0.4f;
  float _frequency = 16;  // swings a second
  float _gain = 10;
  bool _unscaledTime = false;
  std::vector<Shake> _shakes;
};

}  // namespace engine
