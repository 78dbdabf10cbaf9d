#pragma once

#include "framework/procedures/base_game_procedure.hpp"

namespace stelvane {

/// The first procedure: the machine makes it current when the game starts.
class GameLaunchProcedure : public BaseGameProcedure {};

}  // namespace stelvane
