#pragma once

#include "playtest/playtest_game.hpp"

namespace stelvane {
class GameHost;
}

namespace playtest {

/// Random play for finding crashes and dead ends: taps on whatever a touch can reach, drags across the
/// screen, trips to the background and idle waits, drawn from the run's seed so a failing run repeats. It
/// presses whatever a platform sheet offers. The game is stuck when for a whole minute nothing on the
/// screen would take a touch and no sheet is up.
class MonkeyBot {
 public:
  explicit MonkeyBot(stelvane::GameHost& host) : _host(host) {}

  /// Plays for `seconds` of game frames; answers with the number of each kind of gesture made.
  Json Run(double seconds, const FrameStepper& step);

  static constexpr double kStuckSeconds = 60;

 private:
  stelvane::GameHost& _host;
};

}  // namespace playtest
