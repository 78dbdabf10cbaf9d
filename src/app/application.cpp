#include "app/application.hpp"

#include "engine/assets/asset_catalogue.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display_error.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/instance_lock.hpp"
#include "engine/storage/player_paths.hpp"
#include "engine/storage/preferences.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

namespace stelvane {

namespace {

std::filesystem::path ContentFolder() {
  // The bake puts the content beside the program's folder: build/bin/stelvane reads build/content.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "content";
  return program.parent_path().parent_path() / "content";
}

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int Application::Run() {
  _log.SetMinimumLevel(_options.logLevel);
  const auto paths =
      engine::PlayerPaths::Resolve("stelvane", engine::PlayerPaths::ProcessEnvironment(), _options.dataDir);
  try {
    paths.Ensure(engine::PlayerFolder::Data);
    paths.Ensure(engine::PlayerFolder::Cache);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stelvane: cannot make the player's folders: %s\n", error.what());
    return 1;
  }
  auto lock = engine::InstanceLock::Acquire(paths.Data(), _log);
  if (!lock) {
    std::fprintf(stderr, "stelvane: another copy of the game is running on the same saves (%s)\n",
                 paths.Data().c_str());
    return 1;
  }

  engine::Preferences preferences(paths.Data() / "preferences.db", _log);
  engine::AssetCatalogueOptions assetOptions;
  assetOptions.contentDir = ContentFolder();
  assetOptions.cacheDir = paths.Cache();
  engine::AssetCatalogue assets(assetOptions, _log);

  std::unique_ptr<engine::Window> window;
  try {
    engine::WindowOptions windowOptions;
    windowOptions.title = "Stelvane";
    windowOptions.logicalSize = _options.screen;
    window = std::make_unique<engine::Window>(windowOptions, _log);
  } catch (const engine::DisplayError& error) {
    std::fprintf(stderr, "stelvane: no display to show the game on: %s\n", error.what());
    return 2;
  }
  engine::Renderer renderer(*window, _log);
  renderer.SetBackground(*engine::Color::FromHex("#12143F"));
  engine::Input input;
  input.SetMapping([&window](glm::vec2 point) { return window->PointToLogical(point); });
  engine::AudioDevice audio(_log);

  engine::FrameClock clock;
  engine::Scene scene(_log, clock);
  engine::Container container(_log);
  scene.SetContainer(&container);
  engine::FrameLoop loop(clock, _log);
  loop.On(engine::FramePhase::Answers, [&] { assets.Update(); });
  loop.On(engine::FramePhase::Ticks, [&] { container.Tick(); });
  loop.On(engine::FramePhase::Updates, [&] { scene.UpdateComponents(); });
  loop.On(engine::FramePhase::Routines, [&] { scene.StepRoutines(); });
  loop.On(engine::FramePhase::Destruction, [&] { scene.FlushDestroyed(); });
  loop.On(engine::FramePhase::Commit, [&] { preferences.Commit(); });
  loop.On(engine::FramePhase::Draw, [&] {
    renderer.BeginFrame();
    renderer.Present();
  });
  container.Start();

  constexpr double kFrameSeconds = 1.0 / 60;
  while (true) {
    const double started = SteadySeconds();
    input.Poll();
    for (const engine::AppEvent event : input.AppEvents()) {
      if (event == engine::AppEvent::Pause) {
        loop.SetPaused(true);
        audio.SetPaused(true);
      } else if (event == engine::AppEvent::Resume) {
        loop.SetPaused(false);
        audio.SetPaused(false);
      }
    }
    if (input.QuitRequested()) break;
    loop.RunFrame(SteadySeconds());
    audio.Update(clock.UnscaledDeltaTime());
    // Paused or not, the loop does not spin: at most one frame a sixtieth of a second.
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(started + kFrameSeconds))));
  }

  container.Shutdown();
  scene.Shutdown();
  preferences.Flush();
  return 0;
}

}  // namespace stelvane
