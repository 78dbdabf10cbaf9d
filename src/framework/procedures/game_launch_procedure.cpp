#include "framework/procedures/game_launch_procedure.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/app/app_system.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/global_config_init_procedure.hpp"
#include "framework/procedures/startup_scene.hpp"

namespace stelvane {

// Numbers are always written and read in the invariant form by the engine's formats, and the frame rate is
// the host's, so neither needs setting here. The log stays on in every build: it is where errors go.
void GameLaunchProcedure::OnEnter() {
  if (_startupScene && _uiRoot) _startupScene->Request(&_uiRoot->GetGameObject());
  if (_appSystem) _appSystem->TryToTrackOnlineState();
  if (_localizationSystem) _localizationSystem->InitializeLanguage();
}

void GameLaunchProcedure::OnUpdate(float, float) {
  // A bare machine (a test's) has neither texts nor a next step.
  if (!_localizationSystem || !_procedureSystem) return;
  if (!_localizationSystem->IsLoaded()) return;
  if (!_procedureSystem->GetProcedure(typeid(GlobalConfigInitProcedure))) return;
  _procedureSystem->ChangeProcedure<GlobalConfigInitProcedure>();
}

}  // namespace stelvane
