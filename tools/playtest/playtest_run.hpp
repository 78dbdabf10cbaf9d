#pragma once

#include "playtest/playtest_game.hpp"
#include "playtest/playtest_options.hpp"
#include "playtest/script_line.hpp"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Log;
enum class DownloadMode;
}  // namespace engine

namespace stelvane {
class GameHost;
}

namespace playtest {

class InterfaceView;
class TemporaryFolder;

/// One run of the game with no display, driven command by command. The game launches at the first command
/// that needs it; saved values and services set before that are in place when the game starts. Frames run
/// at a fixed 1/60 s and draw only for a picture. Every error line the log writes from the start counts
/// against the run, since that is how the engine reports an exception that escaped a hook.
class PlaytestRun {
 public:
  PlaytestRun(PlaytestOptions options, engine::Log& log, std::unique_ptr<PlaytestGame> game);
  ~PlaytestRun();
  PlaytestRun(const PlaytestRun&) = delete;
  PlaytestRun& operator=(const PlaytestRun&) = delete;

  /// Runs one command and answers it; never throws.
  Json Run(const ScriptLine& line);
  /// Runs every line of `in`, writing one flushed answer a line to `out`. Stops at the first failure when
  /// `stopAtFailure`. True when no command failed.
  bool RunAll(std::istream& in, std::ostream& out, bool stopAtFailure);

  /// Shuts the game down, which saves; error lines of the shut-down count too. Commands after it relaunch.
  void Close();
  /// True when no command failed and the log wrote no error line.
  bool Succeeded() const { return !_commandFailed && _errors->empty(); }
  const std::vector<std::string>& Errors() const { return *_errors; }
  /// The running game; null before launch.
  stelvane::GameHost* Host() const { return _host.get(); }
  /// Replaces the interface toolkit's view of the screen (tests give their own).
  void SetInterfaceView(std::unique_ptr<InterfaceView> view);

  static constexpr int kFramesPerSecond = 60;
  /// Every load is delivered this many frames after its request, so a run repeats exactly.
  static constexpr int kLoadDelayFrames = 2;

 private:
  Json Dispatch(const ScriptLine& line);
  void Launch();
  stelvane::GameHost& Game();
  /// One frame; false once the game has asked to quit.
  bool Step();
  void RunFrames(double seconds);
  void Prepare(stelvane::GameHost& host);

  Json Set(const std::string& rest);
  Json Until(const std::vector<std::string>& words);
  Json Tap(const std::string& path);
  Json Service(const std::vector<std::string>& words);
  Json Expect(const std::string& rest);
  Json Shot(const std::string& file);

  PlaytestOptions _options;
  engine::Log& _log;
  std::unique_ptr<PlaytestGame> _game;
  std::unique_ptr<InterfaceView> _view;
  bool _viewGiven = false;
  std::shared_ptr<std::vector<std::string>> _errors;
  std::unique_ptr<TemporaryFolder> _temporary;
  std::unique_ptr<stelvane::GameHost> _host;
  std::optional<std::string> _launchError;
  // Prepared before launch, applied when the host is made.
  std::vector<std::pair<std::string, Json>> _presets;
  std::optional<bool> _network;
  std::optional<engine::DownloadMode> _downloadMode;
  bool _commandFailed = false;
};

}  // namespace playtest
