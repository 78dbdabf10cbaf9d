#pragma once

#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace stelvane {

/// The one way for game code to stop the whole game with a message for the player, when going on would
/// leave it stuck or broken (a table that start-up needs is missing or damaged). The first message stands;
/// the host ends the run with it at the end of the frame, and the program exits with status 1.
class GameHalt {
 public:
  explicit GameHalt(engine::Log& log) : _log(log) {}

  /// Logs `message` as an error and asks the host to stop; later calls only log.
  void Stop(std::string_view message);
  bool Stopped() const { return _stopped; }
  const std::string& Message() const { return _message; }

 private:
  engine::Log& _log;
  std::string _message;
  bool _stopped = false;
};

}  // namespace stelvane
