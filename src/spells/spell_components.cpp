/*
 * Ties the text names used in templates to the component classes of the spells. One call fills the
 * registry, and it has to come before a template naming one of these components is loaded. Each
 * spell brings two entries, the spell itself and what it sends out, next to a few helpers shared
 * between spells.
 */
#include "spells/spell_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "spells/air_burst/air_burst.hpp"
#include "spells/air_burst/air_burst_magic.hpp"
#include "spells/behaviour/magic_element_installer.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"
#include "spells/behaviour/magic_spin.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/black_hole/black_hole_magic.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/frost_area/frost_area.hpp"
#include "spells/frost_area/frost_area_magic.hpp"
#include "spells/ice_spike/ice_spike.hpp"
#include "spells/ice_spike/ice_spike_magic.hpp"
#include "spells/laser_beam/laser_beam.hpp"
#include "spells/laser_beam/laser_beam_magic.hpp"
#include "spells/magic_missile/magic_missile.hpp"
#include "spells/magic_missile/magic_missile_magic.hpp"
#include "spells/ring_of_fire/ring_of_fire_magic.hpp"
#include "spells/ring_of_fire/single_fire.hpp"
#include "spells/wind_blade/wind_blade.hpp"
#include "spells/wind_blade/wind_blade_magic.hpp"

namespace stelvane {

// The text is what templates refer to, so a class can be renamed freely as long as its string
// stays; a changed string needs the same change in the templates.
void RegisterSpellComponents(engine::ComponentRegistry& registry) {
  registry.Register<MagicElementInstaller>("MagicElementInstaller");
  registry.Register<MagicOutOfBoundary>("MagicOutOfBoundary");
  registry.Register<MagicSpin>("MagicSpin");
  // A new spell needs both of its headers above and a pair of lines like this one.
  registry.Register<FireBallMagic>("FireBallMagic");
  registry.Register<FireBall>("FireBall");
  registry.Register<IceSpikeMagic>("IceSpikeMagic");
  registry.Register<IceSpike>("IceSpike");
  registry.Register<WindBladeMagic>("WindBladeMagic");
  registry.Register<WindBlade>("WindBlade");
  registry.Register<LaserBeamMagic>("LaserBeamMagic");
  registry.Register<LaserBeam>("LaserBeam");
  registry.Register<BlackHoleMagic>("BlackHoleMagic");
  registry.Register<BlackHole>("BlackHole");
  // The second weapons.
  registry.Register<RingOfFireMagic>("RingOfFireMagic");
  // Flames are spawned from a template of their own, so they need an entry beside the ring's.
  registry.Register<SingleFire>("SingleFire");
  registry.Register<MagicMissileMagic>("MagicMissileMagic");
  registry.Register<MagicMissile>("MagicMissile");
  registry.Register<AirBurstMagic>("AirBurstMagic");
  registry.Register<AirBurst>("AirBurst");
  registry.Register<FrostAreaMagic>("FrostAreaMagic");
  registry.Register<FrostArea>("FrostArea");
}

}  // namespace stelvane
