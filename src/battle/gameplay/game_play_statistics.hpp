#pragma once

#include "battle/gameplay/game_play_state.hpp"
#include "battle/stage/stage_type.hpp"

namespace stelvane {

/// How the last battle ended, for what home offers after it.
struct GamePlayStatistics {
  stelvane::StageType StageType = stelvane::StageType::None;
  stelvane::GamePlayState GamePlayState = stelvane::GamePlayState::None;

  void Clean() {
    StageType = stelvane::StageType::None;
    GamePlayState = stelvane::GamePlayState::None;
  }
};

}  // namespace stelvane
