/*
 * Drives the shipped game through script lines, then checks the battle bot's arithmetic by itself.
 * A text goes through the line parser into one PlaytestRun and comes back as JSON, where ok tells
 * success and error gives the reason for a failure. The same run gives access to the game host, so
 * a test can place objects or call services and then see how the next command takes them. Time
 * passes through commands such as wait, and the tests touch the host only after one of these. The
 * bot tests need no game, as they pass plain numbers to static functions.
 */
#include "playtest/stelvane_playtest_game.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_host.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_services.hpp"
#include "playtest/battle_bot.hpp"
#include "playtest/playtest_run.hpp"
#include "playtest/temporary_folder.hpp"
#include "services/analytics/analysis_system.hpp"
#include "ui/ui_system.hpp"

namespace playtest {
namespace {

using testing::HasSubstr;

/// Counts the clicks that reach it through the game's input.
class ClickCounter final : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

// The shipped game under the tool, with the game's own side of the commands.
class StelvanePlaytestGameTest : public testing::Test {
 protected:
  StelvanePlaytestGameTest() {
    _log.SetEnabled(false);
    PlaytestOptions options;
    options.dataDir = _data.Path();
    options.contentDir = PLAYTEST_CONTENT;
    options.nowMilliseconds = 1'000'000;
    _run = std::make_unique<PlaytestRun>(options, _log, MakePlaytestGame());
  }

  // The text must hold a command: the parsed line is dereferenced at once, and a blank or comment
  // line parses to nothing.
  Json Run(std::string_view text) { return _run->Run(*ParseScriptLine(text)); }
  // An answer without ok counts as a failure. The ASSERT leaves only this helper, so the calling
  // test goes on after it.
  void RunOk(std::string_view text) {
    const Json answer = Run(text);
    ASSERT_TRUE(answer.value("ok", false)) << text << ": " << answer.dump();
  }
  // The default is the other way round here, so an answer without ok is reported as well.
  std::string Error(std::string_view text) {
    const Json answer = Run(text);
    EXPECT_FALSE(answer.value("ok", true)) << text;
    return answer.value("error", "");
  }
  stelvane::GameHost& Host() { return *_run->Host(); }

  /// An object on the top tier's canvas, `size` at `at` (canvas points from the centre, y up).
  engine::GameObject* Box(const std::string& name, glm::vec2 size, glm::vec2 at = {0, 0}) {
    auto& screens = *Host().GetContainer().TryResolve<stelvane::UISystem>();
    engine::GameObject& tier = screens.TierTransform(static_cast<int>(stelvane::UITier::TierC))->GetGameObject();
    engine::GameObject* object = Host().GetScene().CreateObjectWith<engine::RectTransform>(name, &tier);
    auto& rect = object->GetTransformAs<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    object->AddComponent<engine::Image>();
    return object;
  }

  // Declared before _run, so that the run, which is given the folder's path and the log, is
  // destroyed while both still exist.
  TemporaryFolder _data;
  engine::Log _log;
  std::unique_ptr<PlaytestRun> _run;
};

TEST_F(StelvanePlaytestGameTest, TheStateNamesTheProcedureTheOpenScreensAndTheTrackedEvents) {
  RunOk("wait 0.1");
  const Json state = Run("state");
  ASSERT_TRUE(state["procedure"].is_string()) << state["procedure"];
  const std::string procedure = state["procedure"];
  EXPECT_THAT(procedure, testing::EndsWith("Procedure"));
  EXPECT_EQ(procedure.find("::"), std::string::npos) << "a class name without its namespace";
  RunOk("until procedure " + procedure + " 0");

  auto& screens = *Host().GetContainer().TryResolve<stelvane::UISystem>();
  screens.ShowScreen("Common/CommonNotice", stelvane::UITier::TierB);
  // With 0 s the command has no time to wait, and the screen just asked for is not open yet. The
  // same condition holds once it gets up to a second.
  EXPECT_THAT(Error("until open Common/CommonNotice 0"), HasSubstr("still not open Common/CommonNotice after 0 s"));
  RunOk("until open Common/CommonNotice 1");
  EXPECT_EQ(Run("state")["screens"].back(), "Common/CommonNotice");
  // A screen that was never shown counts as closed, so this needs no time at all.
  RunOk("until closed Nowhere/NoScreen 0");
  EXPECT_THAT(Error("until open Nowhere/NoScreen 0.5"), HasSubstr("still not open Nowhere/NoScreen"));

  // Events as the game reports them, through its analytics door.
  Host().GetContainer().TryResolve<stelvane::AnalysisSystem>()->OnEvent("LevelStart", nlohmann::json{{"bossid", 1}});
  RunOk("expect /events/0 {\"name\": \"LevelStart\", \"parameters\": {\"bossid\": 1}}");
}

TEST_F(StelvanePlaytestGameTest, ServicesAreSwitchedBeforeAndAfterLaunch) {
  for (const char* bad : {"service ads maybe", "service store fail NoSuchReason", "service gallery", "service link",
                          "service store expire", "service weather rain"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Error(bad).empty());
  }
  RunOk("service ads none");
  RunOk("service store expire com.example.none");  // no subscription to end: told once the game is there
  // The expire line was well formed and therefore accepted. Its failure can only come up after the
  // wait below has the game running, and then it lands in Errors, not in an answer.
  EXPECT_TRUE(_run->Errors().empty());
  RunOk("wait 0.1");
  ASSERT_EQ(_run->Errors().size(), 1u);
  EXPECT_THAT(_run->Errors()[0], HasSubstr("no subscription of com.example.none is running"));

  using stelvane::platform::AdFormat;
  stelvane::platform::LocalAds& ads = Host().GetServices().Ads();
  ads.Start("key");
  RunOk("wait 1");
  ads.Load(AdFormat::Rewarded, "unit");
  RunOk("wait 2");
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit")) << "no ads were to be had from the start";
  RunOk("service ads ready");
  // The unit is loaded again because the first load was made while there were no ads.
  ads.Load(AdFormat::Rewarded, "unit");
  RunOk("wait 2");
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "unit"));
  // With the game running, the same line fails in its own answer.
  EXPECT_THAT(Error("service store expire com.example.none"), HasSubstr("no subscription"));
}

TEST_F(StelvanePlaytestGameTest, TheMonkeyTapsWhatAFingerCanReachAndSaysWhenNothingIsLeft) {
  RunOk("wait 0.1");
  auto* counter = Box("target", {300, 300})->AddComponent<ClickCounter>();
  const Json answer = Run("monkey 10");
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_GT(answer["taps"].get<int>(), 0);
  EXPECT_GT(counter->clicks, 0) << "taps go through the game's own input";
  // The monkey may also tap other things, so its taps are an upper bound for the clicks on the
  // target.
  EXPECT_GE(answer["taps"].get<int>(), counter->clicks);

  // A cover over everything takes every touch, and nothing under it can be reached.
  engine::GameObject* cover = Box("cover", {1080, 1920});
  auto* canvas = cover->AddComponent<engine::Canvas>();
  // The order only counts against other canvases once it is overridden. It has to beat the canvas
  // of the tier that holds the target, or the target would stay reachable.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(30000);
  const int before = counter->clicks;
  // The run must be longer than the 60 s limit: with 70 s asked for, the monkey gives up before
  // its time is over.
  EXPECT_THAT(Error("monkey 70"), HasSubstr("stuck: nothing could be tapped for 60 s"));
  EXPECT_EQ(counter->clicks, before);
  EXPECT_THAT(Error("monkey soon"), HasSubstr("must be a number"));
}

TEST_F(StelvanePlaytestGameTest, AutoplayWithNoBattleRunsOutItsTimeAndSaysSo) {
  RunOk("set first_open_flag 1");  // not a first launch: the game starts at home
  RunOk("until open Main/MainScreen");
  // The lack of a battle is no error: ok is true, over is false, the result is null and the full 2
  // s are used.
  const Json answer = Run("autoplay 2");
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_FALSE(answer["over"]);
  EXPECT_TRUE(answer["result"].is_null());
  EXPECT_EQ(answer["seconds"], 2);
  EXPECT_THAT(Error("campaign 3"), HasSubstr("not available yet"));
}

// The bot's judgement, on a field 10 units wide and 4 high with the Stelvane in its middle.
TEST(BattleBotTest, ChoosesASpotClearOfWhatComesAndUnderWhatItShoots) {
  // Left, bottom, width and height: x runs from -5 to 5 and y from -8 to -4.
  const glm::vec4 field{-5, -8, 10, 4};
  const glm::vec2 stelvane{0, -7};
  struct Case {
    const char* what;
    std::vector<BattleBot::Body> threats;
    std::optional<float> aim;
  };
  // The sweeping minion covers 8 units a second, so from x = -4 it reaches the Stelvane's place at
  // x = 0 after half a second. The wall's bodies leave gaps of 0.5 between them, too narrow for a
  // body 0.8 wide. Its right end is clear only beyond 2.5 + 1 + 0.4 = 3.9, which still lies inside
  // the field.
  const Case cases[] = {
      {"nothing near: under the aim", {}, 3.0f},
      {"a minion falling onto it", {{{0, -4}, 0.6f, {0, -6}}}, 0.0f},
      {"a minion sweeping along the bottom", {{{-4, -7}, 0.6f, {8, 0}}}, std::nullopt},
      {"a falling wall with room only at its ends",
       {{{-2.5f, -3}, 1, {0, -4}}, {{0, -3}, 1, {0, -4}}, {{2.5f, -3}, 1, {0, -4}}},
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec2 spot = BattleBot::ChooseSpot(stelvane, 0.4f, c.threats, c.aim, field, stelvane);
    EXPECT_GE(spot.x, field.x);
    EXPECT_LE(spot.x, field.x + field.z);
    EXPECT_GE(spot.y, field.y);
    EXPECT_LE(spot.y, field.y + field.w);
    if (c.threats.empty()) EXPECT_NEAR(spot.x, *c.aim, 0.5f);
    // Wherever the Stelvane heads, nothing meets it on the way in the next second.
    for (double t = 0; t <= 1.0; t += 1.0 / 30) {
      // The Stelvane closes in on the spot exponentially: at t = 0 it is where it started, and
      // after 0.1 s about 41% of the way is left. Checking the whole path matters, since a clear
      // spot is no use if the way there is blocked.
      const glm::vec2 at = spot + (stelvane - spot) * static_cast<float>(std::exp(-9 * t));
      for (const auto& threat : c.threats) {
        const glm::vec2 coming = threat.centre + threat.velocity * static_cast<float>(t);
        EXPECT_GT(glm::distance(at, coming), threat.radius + 0.4f) << "at " << t << " s";
      }
    }
  }
}

// Shots climb at 10 units a second from the origin; the walls stand at -5 and 5.
TEST(BattleBotTest, LeadsATargetToWhereTheShotWillMeetIt) {
  struct Case {
    const char* what;
    BattleBot::Body target;
    std::optional<float> x;
  };
  // A shot needs 1 s to climb to a target that stays at height 10, so a drift of 2 a second puts
  // the meeting point at x = 2. Starting at 4 with a drift of 4 would give 8, and turning back at
  // the wall at 5 gives 10 - 8 = 2. A target climbing at 12 gains 2 units a second on the shot and
  // is never met.
  const Case cases[] = {
      {"falling straight: under it", {{2, 10}, 0.6f, {0, -2}}, 2.0f},
      {"drifting right: ahead of it", {{0, 10}, 0.6f, {2, -0}}, 2.0f},
      {"drifting into a wall: where it turns back to", {{4, 10}, 0.6f, {4, 0}}, 2.0f},
      {"below the muzzle: none", {{0, -1}, 0.6f, {0, -2}}, std::nullopt},
      {"climbing faster than the shot: none", {{0, 5}, 0.6f, {0, 12}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<float> x = BattleBot::Lead({0, 0}, 10, c.target, -5, 5);
    // Both must be set or both empty, which makes it fine to dereference the expected value below.
    ASSERT_EQ(x.has_value(), c.x.has_value());
    if (x) EXPECT_NEAR(*x, *c.x, 1e-4f);
  }
}

}  // namespace
}  // namespace playtest
