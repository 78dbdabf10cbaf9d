/*
 * Advances the part's local rotation every frame by its rate times the frame time.
 */
#include "spells/behaviour/magic_spin.hpp"

#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MagicSpin::Describe(engine::Fields& fields) { fields.Value("degreesPerSecond", _degreesPerSecond); }

void MagicSpin::Update() {
  engine::Transform& transform = GetTransform();
  // Wrapping keeps the angle small: 350 plus 20 becomes 10. `fmod` keeps the sign, so a negative
  // rate stays between -360 and 0.
  transform.SetLocalRotation(std::fmod(transform.LocalRotation() + _degreesPerSecond * _clock->DeltaTime(), 360.0f));
}

}  // namespace stelvane
