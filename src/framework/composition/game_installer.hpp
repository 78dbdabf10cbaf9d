#pragma once

#include "engine/scene/installer.hpp"

#include <string>

namespace stelvane {

/// The root installer: binds every game-wide system in a fixed order, then the signal bus. It sits on the
/// game's root object and passes the application's pause and quit on to the systems that want them.
class GameInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
  void Describe(engine::Fields& fields) override;

  /// `paused` is true when the application goes to the background and false when it returns.
  /// Without the launch the systems are all bound but no procedure ever runs: a test or a tool then sees only
  /// what it places in the scene itself. Set before the bindings are installed.
  void SetLaunches(bool launches) { _launches = launches; }

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

 private:
  bool _launches = true;
  engine::Container* _container = nullptr;
  // The mixer's two mixes: everything at full volume at home, the music a little lower in battle so that
  // the fight is heard over it.
  std::string _defaultSnapshot = "Default";
  std::string _gameplaySnapshot = "Gameplay";
  float _gameplayMusicDecibels = -6.0f;
};

}  // namespace stelvane
