#pragma once

#include "playtest/playtest_game.hpp"

namespace playtest {

/// The game's side of the tool while the game has not filled it in: every command of the game's own fails
/// and says what is missing, and the state holds only what the engine knows.
class UnavailableGame final : public PlaytestGame {
 public:
  void Launching(stelvane::GameHost&) override {}
  std::function<bool()> Condition(std::string_view kind, std::string_view name, std::string& error) override;
  Json Bot(std::string_view command, const std::vector<std::string>& arguments, const FrameStepper& step) override;
  Json Service(std::string_view name, const std::vector<std::string>& settings) override;
  void AddState(Json&) const override {}
};

}  // namespace playtest
