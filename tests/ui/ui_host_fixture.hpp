#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

/// A whole headless game on the baked content, with a folder of extra templates laid over it, so that a test
/// shows screens through the manager exactly as the game does. Loads land one frame after they are asked for.
class UiHostFixture : public ::testing::Test {
 protected:
  UiHostFixture() {
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }

  /// Starts the game; `register` adds the test's own components before anything is made.
  void Start(const std::function<void(engine::ComponentRegistry&)>& registerComponents = {}) {
    HostOptions options;
    options.dataDir = data.Path();
    options.contentDir = STELVANE_CONTENT_DIR;
    options.overrideDir = overrides.Path();
    options.headless = true;
    options.startGame = startGame;
    options.fixedDelayFrames = 1;
    options.nowMilliseconds = 1'800'000'000'000;
    options.beforeStart = beforeStart;
    host = std::make_unique<GameHost>(options, log);
    if (registerComponents) registerComponents(host->GetPresentation().Registry());
  }

  /// A template only this test has, at `address` (such as "UI/Test/Probe.prefab").
  void AddTemplate(const std::string& address, const std::string& yaml) {
    const auto path = overrides.Path() / address;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << yaml;
  }

  void Frames(int count, bool draw = false) {
    for (int i = 0; i < count; ++i) host->Frame(draw);
  }
  /// Runs frames for about `seconds` of the fixed step.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / GameHost::kFixedStep + 0.5)); }
  /// Runs frames until `done` holds; false after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      host->Frame(false);
    }
    return done();
  }

  /// Runs frames until start-up has brought the game home, so the balances and tables are set.
  bool UntilHome(int limit = 1200) {
    return RunUntil([this] { return dynamic_cast<MainProcedure*>(Resolve<GameProcedureSystem>().Current()); }, limit);
  }

  UISystem& Ui() const { return *host->GetContainer().Resolve<UISystem>(); }
  engine::Scene& GetScene() const { return host->GetScene(); }
  template <typename T>
  T& Resolve() const {
    return *host->GetContainer().Resolve<T>();
  }

  /// False: the game is made but never starts, so the test sees only the screens and tables it brings up itself.
  bool startGame = true;
  /// Runs once the game is made, before it starts: saved values and extra bindings go here.
  std::function<void(GameHost&)> beforeStart;
  ScratchFolder data;
  ScratchFolder overrides;
  engine::Log log;
  std::vector<std::string> errors;
  std::unique_ptr<GameHost> host;
};

}  // namespace stelvane
