#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stelvane {
class GameHost;
}

namespace playtest {

class InterfaceView;
using Json = nlohmann::ordered_json;

/// Runs frames for a command of the game's own; false once the run cannot go on (the game quit).
using FrameStepper = std::function<bool()>;

/// The commands that need to know the game itself: its procedures and screens, its analytics, the bots
/// and the platform's services. The tool speaks to the game only through this, so the game fills it in
/// without the tool changing.
class PlaytestGame {
 public:
  virtual ~PlaytestGame() = default;

  /// The host is made and the game about to start; services set before this apply from here on.
  virtual void Launching(stelvane::GameHost& host) = 0;

  /// The condition of `until KIND NAME` ("procedure", "open" or "closed"); null, with `error` set, when
  /// it cannot be told.
  virtual std::function<bool()> Condition(std::string_view kind, std::string_view name, std::string& error) = 0;
  /// `autoplay`, `campaign` and `monkey`: plays with `step` running each frame; answers as a command does.
  virtual Json Bot(std::string_view command, const std::vector<std::string>& arguments, const FrameStepper& step) = 0;
  /// A service of the platform (`ads`, `store`, `gallery`, `link`, `attribution`), before or after launch;
  /// answers as a command does.
  virtual Json Service(std::string_view name, const std::vector<std::string>& settings) = 0;
  /// Adds what the game knows to the state: `procedure`, `screens` and `events`.
  virtual void AddState(Json& state) const = 0;
};

/// Where the tool meets the game: the game's commands, and the interface toolkit's view of a launched
/// game's screen (null while there is none).
std::unique_ptr<PlaytestGame> MakePlaytestGame();
std::unique_ptr<InterfaceView> MakeInterfaceView(stelvane::GameHost& host);

}  // namespace playtest
