#pragma once

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace engine {
class RectTransform;
}

namespace stelvane {

class AppSystem;
class GameProcedureSystem;
class LocalizationSystem;
class StartupScene;

/// The first procedure, made current when the game starts: it puts the splash up, starts the online-time
/// accounting and the language pack, and hands over to the global setting once the texts are in.
class GameLaunchProcedure : public BaseGameProcedure {
 public:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Injected<LocalizationSystem> _localizationSystem{kOptional};
  Injected<GameProcedureSystem> _procedureSystem{kOptional};
  Injected<AppSystem> _appSystem{kOptional};
  Injected<StartupScene> _startupScene{kOptional};
  Injected<engine::RectTransform> _uiRoot{"UIRoot", kOptional};
};

}  // namespace stelvane
