#pragma once

#include "playtest/playtest_game.hpp"

#include <memory>
#include <string>
#include <vector>

namespace stelvane {
class GameProcedureSystem;
class UISystem;
}  // namespace stelvane

namespace playtest {

/// The tool's commands that know this game: its procedures and screens for `until` and the state, the
/// analytics events it tracked, the local platform's failure switches, and the bots. Everything is read
/// from the running game's own systems, so a script sees what a player's game would be doing.
class StelvanePlaytestGame final : public PlaytestGame {
 public:
  StelvanePlaytestGame();
  ~StelvanePlaytestGame() override;

  void Launching(stelvane::GameHost& host) override;
  std::function<bool()> Condition(std::string_view kind, std::string_view name, std::string& error) override;
  Json Bot(std::string_view command, const std::vector<std::string>& arguments, const FrameStepper& step) override;
  Json Service(std::string_view name, const std::vector<std::string>& settings) override;
  void AddState(Json& state) const override;

  /// The class name of the current procedure; empty while there is none.
  std::string CurrentProcedure() const;
  /// The ids of the open screens, topmost last.
  std::vector<std::string> OpenScreens() const;

 private:
  stelvane::GameProcedureSystem* Procedures() const;
  stelvane::UISystem* Screens() const;

  stelvane::GameHost* _host = nullptr;
  /// Switches asked for before launch, applied as the game starts.
  std::vector<std::vector<std::string>> _pendingServices;
};

}  // namespace playtest
