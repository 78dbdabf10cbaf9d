/*
 * Adds up frame time and fires the beam whenever the next attack time is reached.
 */
#include "ui/preview/magic_show_laser_beam_vizuv.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "ui/preview/magic_show_laser_beam.hpp"

namespace stelvane {

void MagicShowLaserBeamVizuv::Describe(engine::Fields& fields) { fields.Object("laserBeam", _laserBeam); }

void MagicShowLaserBeamVizuv::Update() {
  _time += _clock->DeltaTime();
  if (_time < _nextAttackTime) return;
  // Counted from the current time: a shot at 3.1 sets the next to 6.1.
  _nextAttackTime = _time + AttackInterval;
  if (_laserBeam) _laserBeam->Fire();
}

}  // namespace stelvane
