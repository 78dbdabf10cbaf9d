#include "framework/composition/game_installer.hpp"

#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_launch_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/routine_host.hpp"

namespace stelvane {

void GameInstaller::Describe(engine::Fields& fields) {
  fields.Value("defaultSnapshot", _defaultSnapshot);
  fields.Value("gameplaySnapshot", _gameplaySnapshot);
}

void GameInstaller::InstallBindings(engine::Container& container) {
  _container = &container;
  container.Bind<GameProcedureSystem>().WithHooks().Construct(&GameProcedureSystem::Construct);
  container.BindListMember<BaseGameProcedure, GameLaunchProcedure>();
  container.Bind<StageSystem>();
  container.Bind<QuorathSystem>();
  container.BindInstance(GetGameObject().AddComponent<RoutineHost>());
  GameSignalsInstaller::InstallBindings(container);
}

void GameInstaller::OnApplicationPause(bool paused) {
  // The systems that hear of a pause are looked up at each event; they are bound as the economy and the
  // services arrive.
  (void)paused;
}

void GameInstaller::OnApplicationQuit() {}

}  // namespace stelvane
