/*
 * Lists the states a battle moves through, with fixed numeric values.
 */
#pragma once

namespace stelvane {

enum class GamePlayState : int {
  None = 0,
  GameInited = 1,
  GameStarted = 2,
  GamePaused = 3,
  PhaseEnd = 4,
  Revive = 5,
  GameOver = 6,
  GameWon = 7
};

}  // namespace stelvane
