#include "spells/spell_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "spells/behaviour/magic_element_installer.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"
#include "spells/behaviour/magic_spin.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/black_hole/black_hole_magic.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/ice_spike/ice_spike.hpp"
#include "spells/ice_spike/ice_spike_magic.hpp"
#include "spells/laser_beam/laser_beam.hpp"
#include "spells/laser_beam/laser_beam_magic.hpp"
#include "spells/wind_blade/wind_blade.hpp"
#include "spells/wind_blade/wind_blade_magic.hpp"

namespace stelvane {

void RegisterSpellComponents(engine::ComponentRegistry& registry) {
  registry.Register<MagicElementInstaller>("MagicElementInstaller");
  registry.Register<MagicOutOfBoundary>("MagicOutOfBoundary");
  registry.Register<MagicSpin>("MagicSpin");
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
}

}  // namespace stelvane
