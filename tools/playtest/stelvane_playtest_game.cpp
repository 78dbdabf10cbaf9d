/*
 * Answers the playtest commands that need the running game: wait conditions, bots, service
 * switches and the game's part of the state. They go through the host pointer, which is null until
 * Launching stores it. Until then conditions and bots fail, well-formed switches are queued, and
 * the state shows no procedure, screens or events. Launching applies the queue in the order the
 * switches were asked for. Systems are looked up in the host's container at each use rather than
 * kept, so a missing one reads as no procedure or no open screens.
 */
#include "playtest/stelvane_playtest_game.hpp"

#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_services.hpp"
#include "platform/store_service.hpp"
#include "playtest/battle_bot.hpp"
#include "playtest/monkey_bot.hpp"
#include "playtest/state_report.hpp"
#include "ui/ui_system.hpp"

#include <fmt/format.h>

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <typeinfo>

namespace playtest {

namespace {
std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

bool OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

/// Checks the shape of a switch of the platform's services before the game is there to apply it.
std::optional<std::string> CheckSetting(std::string_view name, const std::vector<std::string>& settings) {
  const auto usage = [&](std::string_view words) { return fmt::format("usage: service {} {}", name, words); };
  if (name == "ads") {
    // The count is tested before settings[0] is read, since an empty list has no first element.
    // The other branches that read it keep the same order.
    if (settings.size() != 1 || !OneOf(settings[0], {"ready", "none", "fail"})) return usage("ready|none|fail");
  } else if (name == "store") {
    const bool oneWord = settings.size() == 1 && OneOf(settings[0], {"ok", "down"});
    const bool twoWords = settings.size() == 2 && OneOf(settings[0], {"fail", "expire"});
    if (!oneWord && !twoWords) return usage("ok|down, fail REASON or expire STORE_ID");
    // twoWords guarantees that settings[1] exists. A failure name can be checked without a game,
    // whereas the id given to `expire` is left for Apply.
    if (twoWords && settings[0] == "fail" && !stelvane::platform::ParsePurchaseFailure(settings[1])) {
      return fmt::format("the store knows no failure {}", settings[1]);
    }
  } else if (name == "gallery") {
    if (settings.size() != 1 || !OneOf(settings[0], {"ok", "fail"})) return usage("ok|fail");
  } else if (name == "link") {
    if (settings.size() != 1) return usage("URL");
  } else if (name == "attribution") {
    if (settings.size() != 1) return usage("NETWORK");
  } else {
    return fmt::format("no service is called \"{}\"", name);
  }
  return std::nullopt;
}

Json Failure(std::string error) { return Json{{"ok", false}, {"error", std::move(error)}}; }
}  // namespace

StelvanePlaytestGame::StelvanePlaytestGame() = default;
StelvanePlaytestGame::~StelvanePlaytestGame() = default;

// The host is borrowed, so it must outlive every later call that reads it, including the tests
// handed out by Condition. A queued switch that fails here is only logged, because Service has
// already answered ok for it.
void StelvanePlaytestGame::Launching(stelvane::GameHost& host) {
  _host = &host;
  for (auto& words : _pendingServices) {
    // Shapes were checked when asked; what is left can only fail on the run's own state, such as a
    // subscription that is not running.
    if (const auto error = host.GetServices().Apply(words)) host.GetLog().Error("playtest: {}", *error);
  }
  _pendingServices.clear();
}

stelvane::GameProcedureSystem* StelvanePlaytestGame::Procedures() const {
  return _host ? _host->GetContainer().TryResolve<stelvane::GameProcedureSystem>() : nullptr;
}

stelvane::UISystem* StelvanePlaytestGame::Screens() const {
  return _host ? _host->GetContainer().TryResolve<stelvane::UISystem>() : nullptr;
}

std::string StelvanePlaytestGame::CurrentProcedure() const {
  const stelvane::GameProcedureSystem* procedures = Procedures();
  const stelvane::BaseGameProcedure* current = procedures ? procedures->Current() : nullptr;
  // typeid is applied to the object, since the pointer's own type would name BaseGameProcedure for
  // every procedure.
  return current ? ClassName(typeid(*current)) : std::string();
}

std::vector<std::string> StelvanePlaytestGame::OpenScreens() const {
  const stelvane::UISystem* screens = Screens();
  return screens ? screens->OpenScreenIds() : std::vector<std::string>();
}

// The returned test reads the game afresh at each call. It holds a copy of the name, because the
// text behind the view may be gone by then, and it captures `this`, so it must not outlive this
// object.
std::function<bool()> StelvanePlaytestGame::Condition(std::string_view kind, std::string_view name,
                                                      std::string& error) {
  if (!_host) {
    error = "the game has not launched";
    return nullptr;
  }
  const std::string wanted(name);
  if (kind == "procedure") return [this, wanted] { return CurrentProcedure() == wanted; };
  // Kinds other than `procedure` and `open` wait for the screen to be absent. With Home and Shop
  // open and Shop wanted, the search yields true, so `open` compares true == true and holds, while
  // another kind compares true == false and does not.
  const bool open = kind == "open";
  return [this, wanted, open] {
    const auto ids = OpenScreens();
    return (std::find(ids.begin(), ids.end(), wanted) != ids.end()) == open;
  };
}

Json StelvanePlaytestGame::Bot(std::string_view command, const std::vector<std::string>& arguments,
                               const FrameStepper& step) {
  if (!_host) return Failure("the game has not launched");
  if (command == "campaign") return Failure("campaign is not available yet: the game has no campaign to play through");
  if (arguments.size() != 1) return Failure(fmt::format("usage: {} SECONDS", command));
  double seconds = 0;
  try {
    std::size_t used = 0;
    seconds = std::stod(arguments[0], &used);
    // stod stops at the first character it cannot use, so "5s" reads as 5 with `used` at 1 of 2
    // and is refused. The form !(seconds >= 0) also refuses NaN, which seconds < 0 would let
    // through.
    if (used != arguments[0].size() || !(seconds >= 0)) throw std::invalid_argument("not a duration");
  } catch (const std::exception&) {
    return Failure(fmt::format("SECONDS must be a number of seconds, not \"{}\"", arguments[0]));
  }
  if (command == "monkey") return MonkeyBot(*_host).Run(seconds, step);
  return BattleBot(*_host, *this).Run(seconds, step);
}

Json StelvanePlaytestGame::Service(std::string_view name, const std::vector<std::string>& settings) {
  if (const auto error = CheckSetting(name, settings)) return Failure(*error);
  std::vector<std::string> words{std::string(name)};
  words.insert(words.end(), settings.begin(), settings.end());
  // Before launch, ok means only that the shape was right and the switch is queued. After launch
  // it means that Apply reported no error.
  if (!_host) {
    _pendingServices.push_back(std::move(words));
    return Json{{"ok", true}};
  }
  if (const auto error = _host->GetServices().Apply(words)) return Failure(*error);
  return Json{{"ok", true}};
}

void StelvanePlaytestGame::AddState(Json& state) const {
  const std::string procedure = CurrentProcedure();
  state["procedure"] = procedure.empty() ? Json() : Json(procedure);
  state["screens"] = OpenScreens();
  Json events = Json::array();
  if (_host) {
    for (const auto& event : _host->GetServices().Analytics().TrackedEvents()) {
      // An event without properties reports an empty object instead of null. Other properties are
      // converted by dumping them to text and parsing that into a new value.
      events.push_back(
          {{"name", event.name},
           {"parameters", event.properties.is_null() ? Json::object() : Json::parse(event.properties.dump())}});
    }
  }
  state["events"] = std::move(events);
}

}  // namespace playtest
