/*
 * Finds the parts of a projectile or effect, taking a wired field before the root's own component,
 * and binds those that exist.
 */
#include "spells/behaviour/magic_element_installer.hpp"

#include "battle/combat/attacker.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"

namespace stelvane {

void MagicElementInstaller::Describe(engine::Fields& fields) {
  fields.Object("magicOutOfBoundary", _magicOutOfBoundary);
  fields.Object("attacker", _attacker);
}

// Each part is chosen separately: a template that wires only its attacker still has the boundary
// reporter looked up on its root.
void MagicElementInstaller::InstallBindings(engine::Container& container) {
  // A template that names neither part has them on its root, if anywhere.
  MagicOutOfBoundary* outOfBoundary =
      _magicOutOfBoundary ? _magicOutOfBoundary.Get() : GetComponent<MagicOutOfBoundary>();
  Attacker* attacker = _attacker ? _attacker.Get() : GetComponent<Attacker>();
  if (outOfBoundary) container.BindInstance(outOfBoundary);
  if (attacker) container.BindInstance(attacker).WithId(MagicAttackerId);
}

}  // namespace stelvane
