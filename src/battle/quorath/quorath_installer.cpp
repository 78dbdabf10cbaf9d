/*
 * Binds the boss, its state manager and the four states into one container, so that they reach
 * each other by injection; installing throws when there is no boss.
 */
#include "battle/quorath/quorath_installer.hpp"

#include <stdexcept>

#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "battle/quorath/quorath_states.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void QuorathInstaller::Describe(engine::Fields& fields) { fields.Object("quorath", _quorath); }

void QuorathInstaller::InstallBindings(engine::Container& container) {
  // The linked field wins; when it is empty, a Quorath on the installer's own object is used.
  Quorath* quorath = _quorath ? _quorath.Get() : GetComponent<Quorath>();
  if (!quorath) throw std::runtime_error("the Quorath installer has no Quorath to bind");
  container.BindInstance(quorath);
  container.Bind<QuorathStateManager>().WithHooks().Construct(&QuorathStateManager::Construct);
  container.Bind<QuorathIdleState>();
  container.Bind<QuorathAttackState>();
  container.Bind<QuorathDialogueState>();
  container.Bind<QuorathEndState>();
}

}  // namespace stelvane
