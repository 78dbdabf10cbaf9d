/*
 * Answers each of the game's own commands with a failure that names what the game lacks, without
 * looking at the arguments or settings.
 */
#include "playtest/unavailable_game.hpp"

#include <fmt/format.h>

namespace playtest {

namespace {
Json Unavailable(std::string_view what, std::string_view missing) {
  return Json{{"ok", false}, {"error", fmt::format("{} is not available yet: the game has no {}", what, missing)}};
}
}  // namespace

std::function<bool()> UnavailableGame::Condition(std::string_view kind, std::string_view, std::string& error) {
  error = kind == "procedure" ? "until procedure is not available yet: the game has no procedures"
                              : fmt::format("until {} is not available yet: the game has no screens", kind);
  // The empty function goes with the error text set above; calling it would throw
  // std::bad_function_call.
  return nullptr;
}

Json UnavailableGame::Bot(std::string_view command, const std::vector<std::string>&, const FrameStepper&) {
  if (command == "campaign") return Unavailable(command, "campaign to play through");
  if (command == "monkey") return Unavailable(command, "screens to tap through");
  return Unavailable(command, "battle to play");
}

Json UnavailableGame::Service(std::string_view name, const std::vector<std::string>&) {
  // For `ads` the error reads "service ads is not available yet: the game has no platform
  // services". The formatted string lives until the call returns, long enough for the view passed
  // in.
  return Unavailable(fmt::format("service {}", name), "platform services");
}

}  // namespace playtest
