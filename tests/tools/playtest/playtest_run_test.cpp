/*
 * Drives PlaytestRun inside the test process, one script line at a time, and checks the JSON
 * answers, the game host behind them and whether the run as a whole succeeded. The fixture gives
 * each test its own save folder, a fixed start time and, unless told otherwise, a FakeGame that
 * records what reaches it. The game is launched by the first command that needs it, so tests run
 * one such as `state` or `wait` before they use Host(). Some tests put in a FakeInterfaceView to
 * decide what is on the screen.
 */
#include "playtest/playtest_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "fake_interface_view.hpp"
#include "framework/composition/game_host.hpp"
#include "platform/local/local_device.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/purchase_sheet.hpp"
#include "platform/local/sheet_stack.hpp"
#include "playtest/temporary_folder.hpp"
#include "playtest/unavailable_game.hpp"

namespace playtest {
namespace {

using testing::HasSubstr;

/// The saved values less the installation's identity, which the game writes at every start.
Json Own(Json save) {
  // Works on a copy, so the caller's state keeps these keys, and a key that is not there is no
  // error.
  for (const char* key : {"uid", "u_install_version", "u_first_play", "u_last_session_time", "utype"}) save.erase(key);
  return save;
}

/// Stands in for the game: `until` waits for a frame number, bots step frames, and it records what it saw.
class FakeGame final : public PlaytestGame {
 public:
  void Launching(stelvane::GameHost& host) override {
    // Null until the launch, so a condition made by this game may be asked only after it.
    _host = &host;
    for (const auto& [key, value] : host.GetPreferences().Values()) savedAtLaunch.push_back(key);
  }
  std::function<bool()> Condition(std::string_view kind, std::string_view name, std::string& error) override {
    // Checked before the kind, so a wait for Never runs out of time whatever it waits for.
    if (name == "Never") return [] { return false; };
    if (kind != "procedure") {
      // An empty function together with this text is how a game refuses a condition; the run
      // passes the text on as its answer.
      error = "no such screen";
      return nullptr;
    }
    const auto frame = std::stoll(std::string(name));
    // Uses "at least", so a frame that has already passed counts as reached: `until procedure 10`
    // at frame 45 holds at once.
    return [this, frame] { return _host->GetClock().Frame() >= frame; };
  }
  Json Bot(std::string_view command, const std::vector<std::string>& arguments, const FrameStepper& step) override {
    // Records the first argument and ignores the rest, so `campaign 3 frugal` is kept as "campaign
    // 3".
    botCalls.push_back(std::string(command) + " " + arguments.at(0));
    for (int i = 0; i < std::stoi(arguments.at(0)); ++i) step();
    // The null value makes the run supply an error of its own.
    if (command == "monkey") return Json();  // a bot that forgets to answer
    return Json{{"ok", true}, {"stages", Json::array()}};
  }
  Json Service(std::string_view name, const std::vector<std::string>& settings) override {
    serviceCalls.push_back(std::string(name) + " " + settings.at(0));
    return Json{{"ok", true}};
  }
  void AddState(Json& state) const override { state["procedure"] = "FakeProcedure"; }

  std::vector<std::string> savedAtLaunch, botCalls, serviceCalls;

 private:
  stelvane::GameHost* _host = nullptr;
};

// Gives an object a component whose name a test can look for in the state.
class Marker final : public engine::Component {};

class PlaytestRunTest : public testing::Test {
 protected:
  explicit PlaytestRunTest(std::unique_ptr<PlaytestGame> game = nullptr) {
    if (!game) {
      auto fake = std::make_unique<FakeGame>();
      // The plain pointer is taken before the run becomes the owner. It stays null when a derived
      // fixture brings its own game.
      _game = fake.get();
      game = std::move(fake);
    }
    _log.SetEnabled(false);
    _run = std::make_unique<PlaytestRun>(Options(), _log, std::move(game));
  }

  PlaytestOptions Options() const {
    PlaytestOptions options;
    options.dataDir = _data.Path();
    options.contentDir = PLAYTEST_CONTENT;
    // A fixed start makes the expected wall clock times exact.
    options.nowMilliseconds = 1'000'000;
    return options;
  }

  Json Run(std::string_view text) {
    const auto line = ParseScriptLine(text);
    // A blank or comment line parses to nothing; in a test that is a mistake, not a command that
    // fails.
    if (!line) throw std::logic_error("not a command");
    return _run->Run(*line);
  }
  // A failed ASSERT leaves just this helper, so the test itself goes on with its next line.
  void RunOk(std::string_view text) {
    const Json answer = Run(text);
    ASSERT_TRUE(answer.value("ok", false)) << text << ": " << answer.dump();
  }
  Json State() { return Run("state"); }

  // The order matters: members are destroyed from the last to the first, so the run closes before
  // the log and the folder it uses are gone.
  TemporaryFolder _data;
  engine::Log _log;
  FakeGame* _game = nullptr;
  std::unique_ptr<PlaytestRun> _run;
};

TEST_F(PlaytestRunTest, SavedValuesSetBeforeLaunchAreThereWhenTheGameStarts) {
  RunOk("set stamina_value 25");
  RunOk("set ratio 0.1");
  RunOk("set currency_1 \"300\"");
  RunOk("set gone 1");
  // Setting null removes the value, so `gone` must be missing from what the game finds at launch.
  RunOk("set gone null");
  RunOk("service network off");
  RunOk("service downloads stall");
  EXPECT_EQ(_run->Host(), nullptr) << "set and service only prepare the run";

  const Json state = State();
  EXPECT_EQ(_game->savedAtLaunch, (std::vector<std::string>{"currency_1", "ratio", "stamina_value"}));
  EXPECT_EQ(Own(state["save"]), Json::parse(R"({"currency_1": "300", "ratio": 0.1, "stamina_value": 25})"));
  // Checked apart because the JSON comparison above takes 25 and 25.0 as equal.
  EXPECT_TRUE(state["save"]["stamina_value"].is_number_integer());

  // Once the game runs, the same command changes its live values.
  RunOk("set stamina_value null");
  RunOk("set level 7");
  EXPECT_EQ(Own(State()["save"]), Json::parse(R"({"currency_1": "300", "level": 7, "ratio": 0.1})"));
}

TEST_F(PlaytestRunTest, RefusesWhatIsNotACommandOrCannotBeSaved) {
  // 3000000000 is refused because it lies above 2147483647, the largest 32-bit integer. `nope`
  // without quotes is not JSON, and true and [1] are JSON but of kinds that cannot be saved.
  for (const char* line : {"set flag true",
                           "set list [1]",
                           "set big 3000000000",
                           "set lonely",
                           "set word nope",
                           "wait",
                           "wait -1",
                           "wait soon",
                           "press 10",
                           "key NoSuchKey",
                           "clock",
                           "until",
                           "until x y",
                           "service",
                           "service network maybe",
                           "service downloads slow",
                           "service weather sunny",
                           "expect /frame",
                           "expect frame 1",
                           "shot",
                           "tap",
                           "jump 3"}) {
    SCOPED_TRACE(line);
    const Json answer = Run(line);
    EXPECT_FALSE(answer["ok"]);
    EXPECT_FALSE(answer["error"].get<std::string>().empty());
  }
  // None of the refused `set` lines may leave a value behind.
  EXPECT_EQ(Own(State()["save"]), Json::object());
  // The `state` just before was answered, but one failed command is enough to fail the run.
  EXPECT_FALSE(_run->Succeeded());
}

TEST_F(PlaytestRunTest, FramesRunAtSixtyASecondWithTheWallClockAndNoneInTheBackground) {
  RunOk("wait 1");
  EXPECT_EQ(State()["frame"], 60);
  stelvane::GameHost& host = *_run->Host();
  // A sixtieth of a second is 16.67 ms and counts as 17, so 60 frames move this clock by 1020 ms
  // and not 1000.
  EXPECT_EQ(host.GetWallClock().NowMilliseconds(), 1'000'000 + 60 * 17);  // whole milliseconds a frame

  RunOk("background");
  // In the background this adds no frame and no clock time: the sum below holds just the 60 frames
  // and the hour taken off by `clock -3600`.
  RunOk("wait 2");
  RunOk("clock -3600");
  EXPECT_EQ(State()["frame"], 60);
  EXPECT_EQ(host.GetWallClock().NowMilliseconds(), 1'000'000 + 60 * 17 - 3'600'000);
  RunOk("foreground");
  // Coming back runs one frame by itself, from 60 to 61.
  EXPECT_EQ(State()["frame"], 61);
  EXPECT_TRUE(_run->Succeeded());
}

TEST_F(PlaytestRunTest, ExpectChecksTheStateAtAPointer) {
  RunOk("set name \"Ana\"");
  RunOk("set age 30");
  RunOk("wait 0.5");
  // The path is a JSON pointer into the same state that `state` returns, and the rest of the line
  // is read as JSON.
  RunOk("expect /frame 30");
  RunOk("expect /timeScale 1");
  RunOk("expect /save/name \"Ana\"");
  RunOk("expect /save/age 30");
  RunOk("expect /procedure \"FakeProcedure\"");
  RunOk("expect /errors []");
  // Three failures with three messages: another value, nothing at the path, and an expected value
  // that lacks the quotes of a JSON text.
  EXPECT_THAT(Run("expect /frame 31")["error"].get<std::string>(), HasSubstr("/frame is 30, not 31"));
  EXPECT_THAT(Run("expect /save/missing 1")["error"].get<std::string>(), HasSubstr("nothing at /save/missing"));
  EXPECT_THAT(Run("expect /save/name Ana")["error"].get<std::string>(), HasSubstr("must be JSON"));
}

TEST_F(PlaytestRunTest, UntilRunsFramesUntilTheGameSaysSoOrTheTimeIsUp) {
  RunOk("until procedure 45");
  EXPECT_EQ(State()["frame"], 45);
  RunOk("until procedure 10");  // already so: no frame
  EXPECT_EQ(State()["frame"], 45);
  EXPECT_THAT(Run("until open Never 0.5")["error"].get<std::string>(), HasSubstr("after 0.5 s"));
  // The half second of waiting ran 30 frames, from 45 to 75, before it gave up.
  EXPECT_EQ(State()["frame"], 75);
  EXPECT_EQ(Run("until closed Dialog")["error"], "no such screen");
}

TEST_F(PlaytestRunTest, TheGameGetsItsBotsAndServices) {
  RunOk("service ads none");  // before launch too
  const Json answer = Run("campaign 3 frugal");
  EXPECT_EQ(answer, Json::parse(R"({"ok": true, "stages": []})"));
  // The bot stepped three frames through the function it was given, and they count like those of
  // `wait`.
  EXPECT_EQ(State()["frame"], 3);
  RunOk("service store fail cancelled");
  // The fake answers this one with null, which must become a failure and not an empty success.
  EXPECT_EQ(Run("monkey 1"), Json::parse(R"({"ok": false, "error": "monkey gave no answer"})"));
  EXPECT_FALSE(_run->Succeeded());
  EXPECT_EQ(_game->botCalls, (std::vector<std::string>{"campaign 3", "monkey 1"}));
  EXPECT_EQ(_game->serviceCalls, (std::vector<std::string>{"ads none", "store fail"}));
}

TEST_F(PlaytestRunTest, APlatformSheetShowsItsButtonsAndTakesTheTaps) {
  RunOk("service network off");
  RunOk("wait 0.1");
  stelvane::GameHost& host = *_run->Host();
  EXPECT_FALSE(host.GetServices().Device().NetworkReachable()) << "downloads and services see one network";
  stelvane::platform::SheetStack& sheets = host.GetServices().Sheets();
  std::vector<bool> answers;
  // The callback writes to `answers` of this test, which therefore has to outlive the sheet.
  sheets.Open(std::make_unique<stelvane::platform::PurchaseSheet>(
      stelvane::platform::PurchaseSheet::Offer{"Gems", "", "$0.99"}, glm::vec2(host.Options().screen),
      [&](bool confirmed) { answers.push_back(confirmed); }));
  const Json objects = State()["objects"];
  ASSERT_GE(objects.size(), 2u);
  // The sheet's buttons come at the end of the list, after the game's own objects.
  EXPECT_EQ(objects[objects.size() - 2]["path"], "Sheet/storeConfirm");
  EXPECT_EQ(objects.back()["path"], "Sheet/storeCancel");
  EXPECT_TRUE(objects.back()["tappable"]);

  // While the sheet is open the tap looks for its target there, so a name from the game is not
  // found.
  EXPECT_THAT(Run("tap startButton")["error"].get<std::string>(), HasSubstr("has no button startButton"));
  const Json tapped = Run("tap storeConfirm");
  ASSERT_TRUE(tapped["ok"]) << tapped.dump();
  EXPECT_EQ(tapped["path"], "Sheet/storeConfirm");
  EXPECT_FALSE(sheets.Active());
  // Three more frames, so that the sheet's answer has been delivered before it is checked.
  RunOk("wait 0.05");
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PlaytestRunTest, TapTouchesTheCentreOfItsTargetAsAFingerWould) {
  auto view = std::make_unique<FakeInterfaceView>();
  // Taken before the view is moved into the run, so that the test can still add boxes.
  FakeInterfaceView& screen = *view;
  _run->SetInterfaceView(std::move(view));
  // Launches the game, since Host() is null before that.
  RunOk("state");
  stelvane::GameHost& host = *_run->Host();
  engine::GameObject* root = host.GetScene().CreateObject("UIRoot");
  engine::GameObject* button = host.GetScene().CreateObject("startButton", root);
  engine::GameObject* cover = host.GetScene().CreateObject("cover", root);
  screen.Add(button, {270, 1520, 540, 164});

  std::vector<std::pair<engine::PointerPhase, glm::vec2>> seen;
  // Listens in the phase where the game's updates run, so it sees the pointer events as the game
  // does.
  host.GetLoop().On(engine::FramePhase::Updates, [&] {
    for (const auto& event : host.GetInput().PointerEvents()) seen.emplace_back(event.phase, event.position);
  });
  const Json answer = Run("tap startButton");
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_EQ(answer["path"], "UIRoot/startButton");
  // The middle of the box: 270 + 540 / 2 = 540 and 1520 + 164 / 2 = 1602.
  const glm::vec2 centre{540, 1602};
  using P = engine::PointerPhase;
  EXPECT_EQ(seen, (std::vector<std::pair<P, glm::vec2>>{
                      {P::Enter, centre}, {P::Down, centre}, {P::Up, centre}, {P::Exit, centre}}));

  seen.clear();
  // The cover is not a button, but it is the front-most box at the centre, so the touch would end
  // there.
  screen.AddInFront(cover, {0, 0, 1080, 1920});
  EXPECT_THAT(Run("tap startButton")["error"].get<std::string>(), HasSubstr("would reach UIRoot/cover"));
  EXPECT_TRUE(seen.empty()) << "a refused tap touches nothing";
}

TEST_F(PlaytestRunTest, StateListsActiveObjectsAndTheLogsErrorLines) {
  auto view = std::make_unique<FakeInterfaceView>();
  FakeInterfaceView& screen = *view;
  _run->SetInterfaceView(std::move(view));
  RunOk("state");
  engine::Scene& scene = _run->Host()->GetScene();
  engine::GameObject* root = scene.CreateObject("Probe");
  engine::GameObject* label = scene.CreateObject("levelText", root);
  label->AddComponent<Marker>();
  // An inactive object must be missing from the list.
  scene.CreateObject("hidden", root)->SetActive(false);
  // Just the label gets a box and a text, so `Probe` is expected without rect, tappable or text.
  screen.Add(label, {300, 160, 480, 90}, false);
  screen.SetText(label, {"Stage 2", true});
  _run->Host()->GetLog().Error("something broke");

  const Json state = State();
  Json ours = Json::array();  // the game has objects of its own
  for (const Json& object : state["objects"]) {
    if (object["path"].get<std::string>().starts_with("Probe")) ours.push_back(object);
  }
  EXPECT_EQ(ours, Json::parse(R"([{"path": "Probe", "components": []},
      {"path": "Probe/levelText", "components": ["Marker"], "rect": [300, 160, 480, 90], "tappable": false,
       "text": "Stage 2", "overflow": true}])"));
  EXPECT_EQ(state["errors"], Json::parse(R"(["something broke"])"));
  EXPECT_FALSE(_run->Succeeded()) << "an error line fails the run though every command passed";
}

TEST_F(PlaytestRunTest, SavesOutliveTheRunAndASecondRunOnThemIsRefused) {
  RunOk("set best 12");
  RunOk("wait 0.1");
  {
    engine::Log quiet;
    quiet.SetEnabled(false);
    // Uses the same save folder while the first run still has it open. Making the run succeeds;
    // the refusal comes with its first command.
    PlaytestRun second(Options(), quiet, std::make_unique<FakeGame>());
    const Json answer = second.Run(*ParseScriptLine("state"));
    EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr("another copy"));
    EXPECT_FALSE(second.Succeeded());
  }
  // Gives the folder up, without which the next run would be refused like the second.
  _run->Close();
  PlaytestRun again(Options(), _log, std::make_unique<FakeGame>());
  EXPECT_EQ(Own(again.Run(*ParseScriptLine("state"))["save"]), Json::parse(R"({"best": 12})"));
}

// Repeats the setup with a game that can answer none of its own commands. `_game` is null here.
class UnavailableGameTest : public PlaytestRunTest {
 protected:
  UnavailableGameTest() : PlaytestRunTest(std::make_unique<UnavailableGame>()) {}
};

TEST_F(UnavailableGameTest, CommandsOfTheGameSayWhatIsMissing) {
  for (const char* line : {"until procedure MainProcedure", "until open Main/MainScreen", "autoplay 30", "campaign 3",
                           "monkey 10", "service ads ready", "service store ok", "service gallery fail",
                           "service link https://example.test/", "service attribution organic"}) {
    SCOPED_TRACE(line);
    const Json answer = Run(line);
    EXPECT_FALSE(answer["ok"]);
    EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr("is not available yet: the game has no"));
  }
  const Json state = State();
  // This game adds nothing to the state, so the key is absent rather than empty.
  EXPECT_FALSE(state.contains("procedure"));
  EXPECT_EQ(state["frame"], 0) << "nothing pretended to play";
}

}  // namespace
}  // namespace playtest
