/*
 * Fire lights the effects and restarts the timer; Update adds frame time and switches them off
 * once DamageInterval is reached.
 */
#include "ui/preview/magic_show_laser_beam.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void MagicShowLaserBeam::Describe(engine::Fields& fields) { fields.Objects("effects", _effects); }

void MagicShowLaserBeam::Start() { _activeTime = 0; }

void MagicShowLaserBeam::Fire() {
  Show(true);
  _activeTime = 0;
}

void MagicShowLaserBeam::Update() {
  _activeTime += _clock->DeltaTime();
  // This holds on every frame after expiry, until Fire resets the timer.
  if (_activeTime >= DamageInterval) Show(false);
}

void MagicShowLaserBeam::Show(bool on) {
  _on = on;
  for (const auto& effect : _effects) {
    if (effect) effect->SetActive(on);
  }
}

}  // namespace stelvane
