#include "spells/spell_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "spells/behaviour/magic_element_installer.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"
#include "spells/behaviour/magic_spin.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/black_hole/black_hole_magic.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"

namespace stelvane {

void RegisterSpellComponents(engine::ComponentRegistry& registry) {
  registry.Register<MagicElementInstaller>("MagicElementInstaller");
  registry.Register<MagicOutOfBoundary>("MagicOutOfBoundary");
  registry.Register<MagicSpin>("MagicSpin");
  registry.Register<FireBallMagic>("FireBallMagic");
  registry.Register<FireBall>("FireBall");
  registry.Register<BlackHoleMagic>("BlackHoleMagic");
  registry.Register<BlackHole>("BlackHole");
}

}  // namespace stelvane
