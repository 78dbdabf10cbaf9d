/*
 * Executes script commands against a game that is launched only when one of them needs it. RunAll
 * reads lines, Run turns every outcome into a JSON answer, and Dispatch picks the handler;
 * handlers report trouble by throwing, which Run catches. Settings given before launch are kept in
 * members and applied by Prepare through the host's beforeStart hook. Game is the way to the host
 * for commands that need it: it launches on demand and throws if that failed. Step advances the
 * game a frame at a time and assumes a host exists.
 */
#include "playtest/playtest_run.hpp"

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/composition/game_host.hpp"
#include "platform/local/local_device.hpp"
#include "platform/local/local_services.hpp"
#include "playtest/interface_view.hpp"
#include "playtest/sheet_buttons.hpp"
#include "playtest/state_report.hpp"
#include "playtest/tap_target.hpp"
#include "playtest/temporary_folder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace playtest {

namespace {
/// A command the script got wrong, or a check that did not hold.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How long `until` waits, in game seconds, when the script names no limit.
constexpr double kUntilSeconds = 120;

double ParseNumber(const std::string& text, std::string_view what) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "5s" is refused because parsing stops at the 's'. "inf" and
  // "nan" do parse, so the finite check is what keeps them out of the frame counts.
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, text));
  }
  return value;
}

void ExpectWords(const std::vector<std::string>& words, std::size_t count, std::string_view usage) {
  if (words.size() != count) throw CommandError(fmt::format("usage: {}", usage));
}

glm::vec2 ParsePoint(const std::string& rest, std::string_view usage) {
  const auto words = SplitWords(rest);
  ExpectWords(words, 2, usage);
  return {static_cast<float>(ParseNumber(words[0], "X")), static_cast<float>(ParseNumber(words[1], "Y"))};
}

/// Checks that a value can be saved, before it is kept for later.
void CheckSavable(const Json& value) {
  if (value.is_number_integer()) {
    // Non-negative integers parse as unsigned, and one above the signed 64-bit range would turn
    // negative if read as signed, so each kind is compared in its own type. 3000000000 is refused,
    // 2147483647 passes.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) throw CommandError(fmt::format("{} does not fit a saved integer (32 bits)", value.dump()));
  } else if (!value.is_number_float() && !value.is_string() && !value.is_null()) {
    throw CommandError(fmt::format("a saved value is a number, a string or null (to delete), not {}", value.dump()));
  }
}

// Expects a value that CheckSavable has let through: the cast to 32 bits relies on its range
// check, and the last branch on the value being a string.
void ApplyPreference(engine::Preferences& preferences, const std::string& key, const Json& value) {
  if (value.is_null()) {
    preferences.DeleteKey(key);
  } else if (value.is_number_integer()) {
    preferences.SetInt(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
  } else if (value.is_number_float()) {
    preferences.SetFloat(key, value.get<float>());
  } else {
    preferences.SetString(key, value.get<std::string>());
  }
}

Json ParseJson(const std::string& text, std::string_view what) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error&) {
    throw CommandError(fmt::format("{} must be JSON (3, 0.5, \"text\", null), not {}", what, text));
  }
}

// Goes up two levels from the running program, so /opt/game/bin/playtest finds /opt/game/content.
// Where the link cannot be read, as on a system without /proc, it falls back to "content" in the
// working directory.
std::filesystem::path ContentBesideProgram() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "content";
  return program.parent_path().parent_path() / "content";
}

std::int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// Downloads and the platform's own services see one network.
void SetNetwork(stelvane::GameHost& host, bool online) {
  host.GetAssets().SetNetwork(online);
  host.GetServices().Device().SetNetwork(online ? stelvane::platform::NetworkSwitch::On
                                                : stelvane::platform::NetworkSwitch::Off);
}

}  // namespace

// Starts nothing but the error listener; the game waits for the first command that needs it.
PlaytestRun::PlaytestRun(PlaytestOptions options, engine::Log& log, std::unique_ptr<PlaytestGame> game)
    : _options(std::move(options)),
      _log(log),
      _game(std::move(game)),
      _errors(std::make_shared<std::vector<std::string>>()) {
  // The log outlives this run, so the listener holds the list and not the run.
  _log.AddListener([errors = _errors](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors->emplace_back(line);
  });
}

PlaytestRun::~PlaytestRun() { Close(); }

// The view made by Launch goes before the host it was made from, while a view given from outside
// stays for the next launch. Calling this twice does no harm, as the destructor does after an
// explicit Close. The temporary folder stays, since the shut-down may still write to it.
void PlaytestRun::Close() {
  if (!_viewGiven) _view.reset();
  _host.reset();
}

void PlaytestRun::SetInterfaceView(std::unique_ptr<InterfaceView> view) {
  _view = std::move(view);
  // From now on Launch makes no view of its own and Close leaves this one in place.
  _viewGiven = true;
}

bool PlaytestRun::RunAll(std::istream& in, std::ostream& out, bool stopAtFailure) {
  bool allOk = true;
  std::string text;
  while (std::getline(in, text)) {
    const auto line = ParseScriptLine(text);
    // A line that holds no command gets no answer, so there can be fewer answers than lines.
    if (!line) continue;
    const Json answer = Run(*line);
    // By default dump throws on text that is not valid UTF-8; replacing the bad bytes keeps the
    // answer going out. The flush lets a program that drives the run through a pipe read each
    // answer before sending its next command.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (!answer.value("ok", false)) {
      allOk = false;
      if (stopAtFailure) break;
    }
  }
  return allOk;
}

// Every exception ends here as an answer with "ok" false, so a failed command does not stop the
// ones after it unless RunAll was asked to stop.
Json PlaytestRun::Run(const ScriptLine& line) {
  Json answer;
  try {
    answer = Dispatch(line);
    // The game's commands answer for themselves; one that forgets to is a failure, not a pass.
    if (!answer.is_object() || !answer.contains("ok")) {
      answer = Json{{"ok", false}, {"error", fmt::format("{} gave no answer", line.command)}};
    }
  } catch (const std::exception& error) {
    answer = Json{{"ok", false}, {"error", error.what()}};
  } catch (...) {
    answer = Json{{"ok", false}, {"error", "an unknown exception escaped the command"}};
  }
  // Never cleared, so one failed command fails the run even if all later ones pass.
  if (!answer.value("ok", false)) _commandFailed = true;
  return answer;
}

Json PlaytestRun::Dispatch(const ScriptLine& line) {
  const std::string& command = line.command;
  const auto words = SplitWords(line.rest);
  const Json ok{{"ok", true}};
  // These prepare the run when they come before anything that needs the game.
  if (command == "set") return Set(line.rest);
  if (command == "service") return Service(words);

  static const std::vector<std::string_view> kKnown = {
      "wait",     "until",  "tap",        "press",      "move",  "release", "key",    "type", "autoplay",
      "campaign", "monkey", "background", "foreground", "clock", "state",   "expect", "shot"};
  // Checked before the launch, so a misspelt command does not start the game.
  if (std::find(kKnown.begin(), kKnown.end(), command) == kKnown.end()) {
    throw CommandError(fmt::format("unknown command \"{}\"", command));
  }
  // Launches the game if it is not running, before the arguments of most commands are checked.
  // Throws when the launch failed.
  engine::Input& input = Game().GetInput();

  if (command == "wait") {
    ExpectWords(words, 1, "wait SECONDS");
    const double seconds = ParseNumber(words[0], "SECONDS");
    if (seconds < 0) throw CommandError("wait cannot go back in time; use clock for the wall clock");
    RunFrames(seconds);
    return ok;
  }
  if (command == "until") return Until(words);
  if (command == "tap") {
    if (line.rest.empty()) throw CommandError("usage: tap PATH");
    return Tap(line.rest);
  }
  if (command == "press") {
    input.Press(ParsePoint(line.rest, "press X Y"));
    // Injected input is followed by one frame, so the game can act on it before the next command.
    Step();
    return ok;
  }
  if (command == "move") {
    input.Move(ParsePoint(line.rest, "move X Y"));
    Step();
    return ok;
  }
  if (command == "release") {
    ExpectWords(words, 0, "release");
    input.Release();
    Step();
    return ok;
  }
  if (command == "key") {
    ExpectWords(words, 1, "key NAME");
    try {
      input.InjectKey(words[0]);
    } catch (const std::invalid_argument& error) {
      throw CommandError(error.what());
    }
    Step();
    return ok;
  }
  if (command == "type") {
    // Quoted, the text may hold anything JSON can; bare, it is the rest of the line.
    const std::string text =
        !line.rest.empty() && line.rest.front() == '"' ? ParseJson(line.rest, "TEXT").get<std::string>() : line.rest;
    // Also catches a quoted empty string, which is JSON but leaves nothing to type.
    if (text.empty()) throw CommandError("usage: type TEXT");
    input.InjectText(text);
    Step();
    return ok;
  }
  if (command == "autoplay" || command == "campaign" || command == "monkey") {
    // The bot runs frames through Step, so it learns from a false result that the game has quit.
    return _game->Bot(command, words, [this] { return Step(); });
  }
  if (command == "background" || command == "foreground") {
    ExpectWords(words, 0, command);
    if (command == "background") {
      input.InjectBackground();
    } else {
      input.InjectForeground();
    }
    Step();
    return ok;
  }
  if (command == "clock") {
    ExpectWords(words, 1, "clock SECONDS");
    const double seconds = ParseNumber(words[0], "SECONDS");
    engine::ManualWallClock* clock = Game().GetManualWallClock();
    if (!clock) throw CommandError("the wall clock cannot be moved in this run");
    // Moves only the wall clock and runs no frame; 90.5 seconds become 90500 milliseconds.
    clock->Advance(std::llround(seconds * 1000));
    return ok;
  }
  if (command == "state") {
    ExpectWords(words, 0, "state");
    return DescribeState(Game(), _view.get(), *_game, *_errors);
  }
  if (command == "expect") return Expect(line.rest);
  // Only `shot` is left here. A name added to kKnown needs its own branch above, or it would end
  // up taking a picture.
  return Shot(line.rest);
}

void PlaytestRun::Launch() {
  // A failed launch is remembered and not tried again, so later commands that need the game repeat
  // the same error.
  if (_host || _launchError) return;
  stelvane::HostOptions options;
  if (_options.dataDir.empty()) {
    // A relaunch after Close gets a new folder here, so saves from the earlier launch do not carry
    // over unless a data directory was given.
    _temporary = std::make_unique<TemporaryFolder>();
    options.dataDir = _temporary->Path();
  } else {
    options.dataDir = _options.dataDir;
  }
  options.contentDir = _options.contentDir.empty() ? ContentBesideProgram() : _options.contentDir;
  options.screen = _options.screen;
  options.headless = true;
  options.fixedDelayFrames = kLoadDelayFrames;
  options.seed = _options.seed;
  // Always a clock moved by hand, so the run repeats and `clock` can move it.
  options.nowMilliseconds = _options.nowMilliseconds ? *_options.nowMilliseconds : NowMilliseconds();
  options.overrideDir = _options.overrideDir;
  options.developer = _options.developer;
  // Prepare receives the host as an argument because _host is not set until the constructor has
  // returned.
  options.beforeStart = [this](stelvane::GameHost& host) { Prepare(host); };
  try {
    _host = std::make_unique<stelvane::GameHost>(std::move(options), _log);
  } catch (const stelvane::HostError& error) {
    _launchError = fmt::format("the game could not start: {}", error.what());
    return;
  }
  if (!_viewGiven) _view = MakeInterfaceView(*_host);
}

// Presets are applied in script order, so the last value set for a key wins. They are then
// dropped, while the network and download settings stay and are applied again at a relaunch. The
// game's own hook runs last and finds all of them in place.
void PlaytestRun::Prepare(stelvane::GameHost& host) {
  for (const auto& [key, value] : _presets) ApplyPreference(host.GetPreferences(), key, value);
  _presets.clear();
  if (_network) SetNetwork(host, *_network);
  if (_downloadMode) host.GetAssets().SetDownloadMode(*_downloadMode);
  _game->Launching(host);
}

stelvane::GameHost& PlaytestRun::Game() {
  Launch();
  // Launch returns without a host only after it has set _launchError, so there is a message to
  // throw.
  if (!_host) throw CommandError(*_launchError);
  return *_host;
}

// Needs a launched host, so callers go through Game first. It is false both when the game had
// already quit and when it quits during this frame.
bool PlaytestRun::Step() {
  if (_host->QuitRequested()) return false;
  _host->Frame(false);
  return !_host->QuitRequested();
}

void PlaytestRun::RunFrames(double seconds) {
  // Rounded to the nearest frame: 0.5 s is 30 frames, while 0.005 s is 0.3 of a frame and runs
  // none.
  const auto frames = std::llround(seconds * kFramesPerSecond);
  for (long long i = 0; i < frames; ++i) {
    if (!Step()) throw CommandError("the game has quit");
  }
}

Json PlaytestRun::Set(const std::string& rest) {
  auto [key, text] = SplitFirstWord(rest);
  if (key.empty() || text.empty()) throw CommandError("usage: set KEY VALUE");
  const Json value = ParseJson(text, "VALUE");
  // Checked before the value is stored, so a bad one fails at its own line and not later during
  // the launch.
  CheckSavable(value);
  if (_host) {
    // With the game running the value goes straight into its preferences.
    ApplyPreference(_host->GetPreferences(), key, value);
  } else {
    // After a failed launch nothing would ever apply the preset, so the command fails instead of
    // keeping it.
    if (_launchError) throw CommandError(*_launchError);
    _presets.emplace_back(std::move(key), value);
  }
  return Json{{"ok", true}};
}

Json PlaytestRun::Until(const std::vector<std::string>& words) {
  if (words.size() < 2 || words.size() > 3) throw CommandError("usage: until procedure|open|closed NAME [SECONDS]");
  const std::string& kind = words[0];
  if (kind != "procedure" && kind != "open" && kind != "closed") {
    throw CommandError(fmt::format("until waits for procedure, open or closed, not \"{}\"", kind));
  }
  const double seconds = words.size() == 3 ? ParseNumber(words[2], "SECONDS") : kUntilSeconds;
  // Called for its effect: the game must be running before it is asked for a condition.
  Game();
  std::string error;
  const auto condition = _game->Condition(kind, words[1], error);
  if (!condition) throw CommandError(error);
  const auto frames = std::llround(seconds * kFramesPerSecond);
  // The condition is tested before each frame, so one that already holds costs no time. With a
  // limit of 2 s up to 120 frames run, and the condition is tested once more after the last of
  // them before the wait fails.
  for (long long i = 0; !condition(); ++i) {
    if (i >= frames) throw CommandError(fmt::format("still not {} {} after {} s", kind, words[1], seconds));
    if (!Step()) throw CommandError("the game has quit");
  }
  return Json{{"ok", true}};
}

// Looks for a platform sheet first and aims through the interface view only when none is up. In
// both cases the answer gives the path and the point that were really touched, since the script
// may have named only part of the path.
Json PlaytestRun::Tap(const std::string& path) {
  stelvane::GameHost& host = Game();
  // A platform sheet covers the whole game: only its own buttons can take a touch.
  if (const SheetTarget sheet = FindSheetButton(host, path); sheet.sheetUp) {
    if (!sheet.button) throw CommandError(fmt::format("a sheet of the platform is up and has no button {}", path));
    const engine::RectF& rect = sheet.button->rect;
    const glm::vec2 point{rect.x + rect.width / 2, rect.y + rect.height / 2};
    host.GetInput().Press(point);
    // Press and release each get their own frame, so the game sees the finger down before it goes
    // up.
    Step();
    host.GetInput().Release();
    Step();
    return Json{{"ok", true}, {"path", kSheetPath + sheet.button->name}, {"point", {point.x, point.y}}};
  }
  if (!_view) throw CommandError("tap is not available yet: the interface toolkit has no hit test to aim with");
  const TapTarget target = FindTapTarget(host.GetScene(), *_view, path);
  // No touch is made without a target; the finder's own error tells the script why.
  if (!target) throw CommandError(target.error);
  host.GetInput().Press(target.point);
  Step();
  host.GetInput().Release();
  Step();
  return Json{{"ok", true}, {"path", target.path}, {"point", {target.point.x, target.point.y}}};
}

// Handles the network and downloads itself and passes the named platform services on to the game.
// It never launches, so a service can be set up before the game starts.
Json PlaytestRun::Service(const std::vector<std::string>& words) {
  if (words.empty()) throw CommandError("usage: service NAME SETTING...");
  const std::string& name = words[0];
  const std::vector<std::string> settings(words.begin() + 1, words.end());
  if (name == "network" || name == "downloads") {
    if (settings.size() != 1)
      throw CommandError(
          fmt::format("usage: service {}", name == "network" ? "network on|off" : "downloads ok|fail|stall"));
    const std::string& setting = settings[0];
    if (_launchError) throw CommandError(*_launchError);
    if (name == "network") {
      if (setting != "on" && setting != "off") throw CommandError("usage: service network on|off");
      // Kept for the next launch as well as applied at once when a game is running.
      _network = setting == "on";
      if (_host) SetNetwork(*_host, *_network);
    } else {
      if (setting == "ok") {
        _downloadMode = engine::DownloadMode::Ok;
      } else if (setting == "fail") {
        _downloadMode = engine::DownloadMode::Fail;
      } else if (setting == "stall") {
        _downloadMode = engine::DownloadMode::Stall;
      } else {
        throw CommandError("usage: service downloads ok|fail|stall");
      }
      if (_host) _host->GetAssets().SetDownloadMode(*_downloadMode);
    }
    return Json{{"ok", true}};
  }
  static const std::vector<std::string_view> kGameServices = {"ads", "store", "gallery", "link", "attribution"};
  if (std::find(kGameServices.begin(), kGameServices.end(), name) == kGameServices.end()) {
    throw CommandError(fmt::format("no service is called \"{}\"", name));
  }
  return _game->Service(name, settings);
}

Json PlaytestRun::Expect(const std::string& rest) {
  auto [pointerText, valueText] = SplitFirstWord(rest);
  if (pointerText.empty() || valueText.empty()) throw CommandError("usage: expect POINTER VALUE");
  Json::json_pointer pointer;
  try {
    // The pointer's constructor throws on a malformed pointer, such as "save/x" without its
    // leading slash.
    pointer = Json::json_pointer(pointerText);
  } catch (const Json::exception&) {
    throw CommandError(fmt::format("{} is not a JSON pointer (/save/stamina_value, /objects/0/path)", pointerText));
  }
  const Json expected = ParseJson(valueText, "VALUE");
  // The state is built afresh for each check, launching the game if needed, so any entry that
  // `state` prints can be tested here.
  const Json state = DescribeState(Game(), _view.get(), *_game, *_errors);
  if (!state.contains(pointer)) throw CommandError(fmt::format("the state has nothing at {}", pointerText));
  // Numbers compare by value, so an expected 3 matches an actual 3.0, but there is no tolerance
  // for fractions.
  const Json& actual = state.at(pointer);
  // Compared as unordered JSON: the order of an object's keys is no part of its value.
  if (nlohmann::json::parse(actual.dump()) != nlohmann::json::parse(expected.dump())) {
    throw CommandError(fmt::format("{} is {}, not {}", pointerText,
                                   actual.dump(-1, ' ', false, Json::error_handler_t::replace), expected.dump()));
  }
  return Json{{"ok", true}};
}

// Takes the rest of the line as the file name, so it may contain spaces.
Json PlaytestRun::Shot(const std::string& file) {
  if (file.empty()) throw CommandError("usage: shot FILE");
  Game().Screenshot(file);
  return Json{{"ok", true}, {"file", file}};
}

}  // namespace playtest
