#pragma once

#include "app/launch_options.hpp"

namespace engine {
class Log;
}

namespace stelvane {

/// The desktop program: the player's folders, the single-instance lock, the preferences, the content, the
/// window, sound and the frame loop, until the window closes.
class Application {
 public:
  Application(LaunchOptions options, engine::Log& log) : _options(std::move(options)), _log(log) {}
  /// Returns the process's exit code.
  int Run();

 private:
  LaunchOptions _options;
  engine::Log& _log;
};

}  // namespace stelvane
