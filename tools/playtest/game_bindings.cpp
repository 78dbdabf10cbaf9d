// The one place where the tool is told what game it runs. The game's own commands and the interface
// toolkit's view of the screen are plugged in here as they arrive.
#include "playtest/interface_view.hpp"
#include "playtest/playtest_game.hpp"
#include "playtest/unavailable_game.hpp"

namespace playtest {

std::unique_ptr<PlaytestGame> MakePlaytestGame() { return std::make_unique<UnavailableGame>(); }

std::unique_ptr<InterfaceView> MakeInterfaceView(stelvane::GameHost&) { return nullptr; }

}  // namespace playtest
