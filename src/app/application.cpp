#include "app/application.hpp"

#include "engine/core/log.hpp"
#include "framework/composition/game_host.hpp"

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
}  // namespace

int Application::Run() {
  _log.SetMinimumLevel(_options.logLevel);
  HostOptions options;
  options.dataDir = _options.dataDir;
  options.contentDir = ContentFolder();
  options.screen = _options.screen;
  options.developer = _options.developer;
  options.link = _options.link;
  std::unique_ptr<GameHost> host;
  try {
    host = std::make_unique<GameHost>(options, _log);
  } catch (const HostError& error) {
    std::fprintf(stderr, "stelvane: %s\n", error.what());
    return error.ExitCode();
  }
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto next = std::chrono::steady_clock::now();
  while (!host->QuitRequested()) {
    try {
      host->Frame();
    } catch (const HostError& error) {
      std::fprintf(stderr, "stelvane: %s\n", error.what());
      return error.ExitCode();
    }
    // Paused or not, the loop never spins: at most one frame a sixtieth of a second.
    next += kFrame;
    const auto now = std::chrono::steady_clock::now();
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace stelvane
