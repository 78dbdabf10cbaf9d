/*
 * Latches the first stop message while logging every call, before the early return.
 */
#include "framework/composition/game_halt.hpp"

#include "engine/core/log.hpp"

namespace stelvane {

void GameHalt::Stop(std::string_view message) {
  _log.Error("The game cannot go on: {}", message);
  if (_stopped) return;
  _stopped = true;
  _message = message;
}

}  // namespace stelvane
