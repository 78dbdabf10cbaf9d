/*
 * Sums a list of fading shakes into one displacement: Generate adds them, Update ages and drops
 * them, and Offset reads them without changing them. The gain is fixed into a shake at its start,
 * while duration and frequency are read at each use and apply to all shakes alike.
 */
#include "engine/render/camera_impulse.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void CameraImpulse::Generate(glm::vec2 velocity) {
  // Offset divides by the duration, so no shake is stored without a positive one.
  if (_duration <= 0 || (velocity.x == 0 && velocity.y == 0)) return;
  _shakes.push_back({velocity * _gain, 0});
}

void CameraImpulse::Generate(float strength, Random& random) {
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  Generate(glm::vec2(std::cos(angle), std::sin(angle)) * strength);
}

glm::vec2 CameraImpulse::Offset() const {
  glm::vec2 offset{0, 0};
  for (const Shake& shake : _shakes) {
    const float left = 1 - shake.age / _duration;
    // At age 0.1 of 0.4, left is 0.75, and the sine is weighted by 0.75 * 0.75 = 0.5625.
    if (left <= 0) continue;
    // A sine under a falling envelope: starts at rest, swings hardest early, and ends at rest.
    offset += shake.amplitude * std::sin(2 * std::numbers::pi_v<float> * _frequency * shake.age) * left * left;
  }
  return offset;
}

void CameraImpulse::Update() {
  if (_shakes.empty()) return;
  const FrameClock& clock = GetScene().Clock();
  const float delta = _unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
  for (Shake& shake : _shakes) shake.age += delta;
  std::erase_if(_shakes, [this](const Shake& shake) { return shake.age >= _duration; });
}

void CameraImpulse::Describe(Fields& fields) {
  fields.Value("duration", _duration);
  fields.Value("frequency", _frequency);
  fields.Value("gain", _gain);
  fields.Value("unscaledTime", _unscaledTime);
}

}  // namespace engine
