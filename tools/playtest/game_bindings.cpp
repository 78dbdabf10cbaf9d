// The one place where the tool is told what game it runs: the game's own commands and the interface
// toolkit's view of the screen.
#include "framework/composition/game_host.hpp"
#include "playtest/interface_view.hpp"
#include "playtest/playtest_game.hpp"
#include "playtest/stelvane_playtest_game.hpp"
#include "playtest/widget_interface_view.hpp"

namespace playtest {

std::unique_ptr<PlaytestGame> MakePlaytestGame() { return std::make_unique<StelvanePlaytestGame>(); }

std::unique_ptr<InterfaceView> MakeInterfaceView(stelvane::GameHost& host) {
  const glm::vec2 screen = host.Options().screen;
  return std::make_unique<WidgetInterfaceView>(host.GetScene(), engine::ScreenSpace{screen});
}

}  // namespace playtest
