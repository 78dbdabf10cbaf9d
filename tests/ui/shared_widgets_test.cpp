/*
 * Drives the shared UI widgets and screens through their public calls and checks the text, alpha,
 * positions and active flags they leave behind. Two tests call pure functions directly; the others
 * use a fixture that runs the UI host without the game itself. Each of those registers any
 * template of its own before Start(), then builds an object with Make or opens a screen with
 * ShowScreen, both of which may need several frames to finish. The tests then step frames,
 * seconds, input and the wall clock by hand, so an expectation describes one exact moment. The
 * error list collected by the host is shared, and several tests end by requiring it to be empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/localization/localization_language.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/template_factory.hpp"
#include "framework/utils/time_utils.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/countdown_timer.hpp"
#include "ui/custom_scroll_panel.hpp"
#include "ui/flexible_grid_layout.hpp"
#include "ui/image_flicker.hpp"
#include "ui/loading_screen.hpp"
#include "ui/locale_text.hpp"
#include "ui/locale_text_font.hpp"
#include "ui/quorath_view.hpp"
#include "ui/red_point.hpp"
#include "ui/sprite_adapter.hpp"
#include "ui/video_play_screen.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {
namespace {

// Where the drags on the nested panels begin, in input coordinates, where y grows down the screen.
constexpr glm::vec2 kCentre{540, 960};

class SharedWidgetsTest : public UiHostFixture {
 protected:
  // Set in the constructor so that it already holds when a test calls Start(). Tests that need
  // translated texts therefore call InitializeLanguage and wait for IsLoaded themselves.
  SharedWidgetsTest() { startGame = false; }
  // Builds a template under the given tier and steps frames until the factory hands over the
  // instance. If none arrives, the test is marked as failed with the first logged error and null
  // is returned, so callers assert on the result before using it. EXPECT is used here because the
  // ASSERT macros only compile in functions returning void.
  engine::GameObject* Make(const std::string& address, UITier tier = UITier::TierA) {
    engine::GameObject* made = nullptr;
    Resolve<TemplateFactory>().Create(address, &Ui().TierTransform(static_cast<int>(tier))->GetGameObject(),
                                      [&](engine::GameObject* instance) { made = instance; });
    RunUntil([&] { return made != nullptr; });
    EXPECT_NE(made, nullptr) << address << (errors.empty() ? "" : ": " + errors.front());
    return made;
  }
  LocalizationSystem& Texts() { return Resolve<LocalizationSystem>(); }
  // Switches the language and waits for the completion callback, so labels can be checked straight
  // after the call. A timeout is a fatal failure, but ASSERT returns only from this helper and the
  // calling test carries on.
  void SwitchTo(LocalizationLanguage language) {
    bool done = false;
    Texts().SwitchLanguage(language, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
};

TEST(CountdownFormat, WritesEachFormatWithTheUnitsItShows) {
  struct Case {
    CountdownFormatType format;
    std::int64_t seconds;
    const char* text;
  };
  // The letter formats differ in how they treat zero units: Letter_Two drops them, so 3600 gives
  // "1h", while Letter_Three keeps the minutes, so 7200 gives "2h0m". Colon_Two picks its pair by
  // size: 59 reads as minutes and seconds, but 3 h 5 min (11100 s) reads as hours and minutes,
  // "03:05". 90000 is 86400 + 3600, hence "1d1h". A negative time is written as zero.
  const Case cases[] = {
      {CountdownFormatType::Letter_Two, 3600, "1h"},
      {CountdownFormatType::Letter_Two, 59, "59s"},
      {CountdownFormatType::Letter_Two, 90000, "1d1h"},
      {CountdownFormatType::Letter_Two, 120, "2m"},
      {CountdownFormatType::Letter_Three, 7200, "2h0m"},
      {CountdownFormatType::Letter_Three, 45, "45s"},
      {CountdownFormatType::Colon_Two, 59, "00:59"},
      {CountdownFormatType::Colon_Two, 3 * 3600 + 5 * 60, "03:05"},
      {CountdownFormatType::Colon_Three, 90061, "01:01:01"},
      {CountdownFormatType::GuestFormat_1, 59, "0m59s"},
      {CountdownFormatType::GuestFormat_2, 65, "0h1m5s"},
      {CountdownFormatType::Colon_Two, -5, "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownTimer::FormatTime(c.format, c.seconds), c.text)
        << static_cast<int>(c.format) << " " << c.seconds;
  }
}

// The scale is the box side divided by the matching image side, taken for the longer image side
// only, and is capped at 1 so that small images are not enlarged. For 60x300 in a 100x150 box the
// height decides: 150 / 300 = 0.5. For 50x80 in 100x100 the ratio would be 1.25, so the result
// stays 1.
TEST(SpriteAdapterFit, FitsOnlyTheLongerSideIntoTheBox) {
  EXPECT_FLOAT_EQ(SpriteAdapter::FitScale(200, 100, 100, 100), 0.5f);
  EXPECT_FLOAT_EQ(SpriteAdapter::FitScale(50, 80, 100, 100), 1);
  EXPECT_FLOAT_EQ(SpriteAdapter::FitScale(60, 300, 100, 150), 0.5f);
  EXPECT_FLOAT_EQ(SpriteAdapter::FitScale(120, 120, 100, 50), 100.0f / 120) << "a square goes by its width";
}

TEST_F(SharedWidgetsTest, AFlickerFadesInAndOutThreeTimesThenReports) {
  AddTemplate("UI/Test/Flicker.prefab", "base: UI/Kit/Icon.prefab\ncomponents: {CanvasGroup: {}, ImageFlicker: {}}\n");
  Start();
  engine::GameObject* object = Make("UI/Test/Flicker.prefab");
  ASSERT_NE(object, nullptr);
  int done = 0;
  // Starting sets the alpha to 0 at once, before a frame has run. One fade in and out takes about
  // a second, so the alpha peaks near 0.5 s and three rounds end near 3 s. The checks at 2.9 s and
  // 3.1 s bracket that end.
  object->GetComponent<ImageFlicker>()->StartFlicker([&] { ++done; });
  auto* group = object->GetComponent<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  Seconds(0.5);
  EXPECT_GT(group->Alpha(), 0.9f);
  Seconds(2.4);
  EXPECT_EQ(done, 0);
  Seconds(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_LT(group->Alpha(), 0.05f);
}

TEST_F(SharedWidgetsTest, AFlexibleGridShapesItselfByItsChildren) {
  AddTemplate("UI/Test/Grid.prefab", R"(rect: {sizeDelta: [620, 320]}
components: {FlexibleGridLayout: {padding: [10, 10, 10, 10], spacing: [20, 20]}}
children:
  a: {rect: {}}
  b: {rect: {}}
  c: {rect: {}}
  d: {rect: {}}
  e: {rect: {}, active: false}
)");
  // Inherits the children, padding and spacing of the grid above and overrides only the layout's
  // own fields, so both grids arrange the same five children.
  AddTemplate("UI/Test/Columns.prefab", R"(base: UI/Test/Grid.prefab
set: {FlexibleGridLayout.fitType: FIXEDCOLUMNS, FlexibleGridLayout.columns: 2, FlexibleGridLayout.cellSize: [50, 40]}
)");
  Start();
  engine::GameObject* grid = Make("UI/Test/Grid.prefab");
  engine::GameObject* columns = Make("UI/Test/Columns.prefab");
  ASSERT_TRUE(grid && columns);
  Frames(1, true);  // laid out as the frame draws
  auto* uniform = grid->GetComponent<FlexibleGridLayout>();
  // The inactive child still counts towards the shape: five children need a 3 by 3 square, while
  // four would fit in 2 by 2.
  EXPECT_EQ(uniform->Rows(), 3) << "five children, one of them off";
  EXPECT_EQ(uniform->Columns(), 3);
  // Padding takes 10 on either side and the three columns have two gaps of 20 between them, which
  // leaves 560 of the 620 width, about 186.67 per cell. The height works the same way: 260 / 3,
  // about 86.67.
  EXPECT_FLOAT_EQ(uniform->CellSize().x, (620 - 20 - 2 * 20) / 3.0f);
  EXPECT_FLOAT_EQ(uniform->CellSize().y, (320 - 20 - 2 * 20) / 3.0f);
  // The fourth active child starts the second row.
  const engine::LocalRect d = grid->Find("d")->GetTransformAs<engine::RectTransform>().Rect();
  EXPECT_FLOAT_EQ(d.size.x, uniform->CellSize().x);
  auto* fixed = columns->GetComponent<FlexibleGridLayout>();
  // Five children in two columns take three rows; again the inactive one is counted, since four
  // would need only two.
  EXPECT_EQ(fixed->Rows(), 3);
  EXPECT_EQ(fixed->Columns(), 2);
  EXPECT_FLOAT_EQ(fixed->CellSize().x, 50) << "a fixed column count keeps the template's cell";
}

TEST_F(SharedWidgetsTest, ADragAcrossAnInnerPanelScrollsThePanelAroundIt) {
  // A vertical list holding a horizontal row, each with content twice as long as its panel along
  // its scroll axis. Unrestricted movement without inertia keeps the content exactly where the
  // drag left it, so the positions can be compared after the release.
  AddTemplate("UI/Test/Nested.prefab", R"(rect: {sizeDelta: [600, 600]}
components:
  Image: {}
  CustomScrollPanel: {content: content, horizontal: false, vertical: true, movementType: unrestricted, inertia: false}
children:
  content:
    rect: {sizeDelta: [600, 1200]}
    children:
      row:
        rect: {sizeDelta: [600, 200]}
        components:
          Image: {}
          CustomScrollPanel: {content: content, horizontal: true, vertical: false, movementType: unrestricted,
                              inertia: false}
        children:
          content: {rect: {sizeDelta: [1200, 200]}}
)");
  Start();
  engine::GameObject* outer = Make("UI/Test/Nested.prefab");
  ASSERT_NE(outer, nullptr);
  auto& outerContent = outer->Find("content")->GetTransformAs<engine::RectTransform>();
  auto& rowContent = outer->Find("content/row/content")->GetTransformAs<engine::RectTransform>();
  // Nothing in the template names the outer panel; the inner one has to find it through the
  // hierarchy, past the content object between them.
  EXPECT_EQ(outer->Find("content/row")->GetComponent<CustomScrollPanel>()->Parent(),
            outer->GetComponent<CustomScrollPanel>());
  // Presses, moves in five equal steps and releases, with a frame after each so that the panels
  // see a gradual drag and not a single jump. A drag of 150 moves 30 per step.
  auto drag = [&](glm::vec2 from, glm::vec2 by) {
    host->GetInput().Press(from);
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
      host->GetInput().Move(from + by * (step / 5.0f));
      Frames(1);
    }
    host->GetInput().Release();
    Frames(1);
  };
  drag(kCentre, {0, 150});  // down the screen, across the row
  // Screen y grows downwards and anchored y upwards, so a downward drag makes the position
  // negative. The bound is -100 and not -150, which leaves room for travel used up before the
  // scroll begins.
  EXPECT_LT(outerContent.AnchoredPosition().y, -100) << "the list moved with the finger";
  EXPECT_FLOAT_EQ(rowContent.AnchoredPosition().x, 0);
  const float listY = outerContent.AnchoredPosition().y;
  drag(kCentre + glm::vec2(0, 150), {-150, 0});  // along the row, which came down with the list
  EXPECT_LT(rowContent.AnchoredPosition().x, -100);
  // The list must hold its position exactly: a drag along the row's own axis is not passed on to
  // the panel around it.
  EXPECT_FLOAT_EQ(outerContent.AnchoredPosition().y, listY);
}

TEST_F(SharedWidgetsTest, ALabelFollowsTheLanguageWhileEnabledAndCatchesUpWhenEnabledAgain) {
  Start();
  Texts().InitializeLanguage();
  ASSERT_TRUE(RunUntil([&] { return Texts().IsLoaded(); }));
  engine::GameObject* shown = Make("UI/Common/Button.prefab");
  engine::GameObject* hidden = Make("UI/Common/LocaleText.prefab");
  ASSERT_TRUE(shown && hidden);
  auto* caption = shown->Find("caption")->GetComponent<LocaleText>();
  caption->SetKey("UI/Common/Claim");
  auto* other = hidden->GetComponent<LocaleText>();
  other->SetKey("UI/Common/Later");
  auto label = [](engine::GameObject* object) { return object->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(label(shown->Find("caption")), "Claim");
  EXPECT_EQ(label(hidden), "Later");

  hidden->SetActive(false);
  SwitchTo(LocalizationLanguage::French);
  EXPECT_EQ(label(shown->Find("caption")), Texts().GetText("UI/Common/Claim"));
  // Guards the check before it, which would also pass if the switch had changed nothing and both
  // sides were still English.
  EXPECT_NE(label(shown->Find("caption")), "Claim");
  EXPECT_EQ(label(hidden), "Later") << "a disabled label waits";
  hidden->SetActive(true);
  EXPECT_EQ(label(hidden), Texts().GetText("UI/Common/Later"));

  // A key the language lacks shows the fallback text.
  other->SetFallbackText("Soon");
  other->SetKey("UI/NoSuchKey");
  EXPECT_EQ(label(hidden), "Soon");
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list. The check also shows that a missing key with a fallback logs no error.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SharedWidgetsTest, AFontSwitcherTakesTheCjkFontOnlyForChineseAndJapanese) {
  AddTemplate("UI/Test/FontLabel.prefab",
              "base: UI/Common/LocaleText.prefab\n"
              "components: {LocaleTextFont: {cnFont: cjk, defaultFont: default}}\n");
  Start();
  Texts().InitializeLanguage();
  ASSERT_TRUE(RunUntil([&] { return Texts().IsLoaded(); }));
  engine::GameObject* object = Make("UI/Test/FontLabel.prefab");
  ASSERT_NE(object, nullptr);
  auto* label = object->GetComponent<engine::Label>();
  EXPECT_EQ(label->Font(), "default");
  // Japanese, Korean and Chinese follow one another so that the font has to change each way: to
  // cjk, back to default, and to cjk again.
  SwitchTo(LocalizationLanguage::Japanese);
  EXPECT_EQ(label->Font(), "cjk");
  SwitchTo(LocalizationLanguage::Korean);
  EXPECT_EQ(label->Font(), "default");
  SwitchTo(LocalizationLanguage::ChineseTraditional);
  EXPECT_EQ(label->Font(), "cjk");
}

TEST_F(SharedWidgetsTest, ACountdownTicksEachSecondCompletesAfterZeroAndLosesTheTimeAway) {
  Start();
  engine::GameObject* object = Make("UI/Common/CountdownTimer.prefab");
  ASSERT_NE(object, nullptr);
  auto* timer = object->GetComponent<CountdownTimer>();
  auto* text = object->Find("timeText")->GetComponent<engine::Label>();
  std::vector<std::int64_t> shown;
  int completions = 0;
  timer->StartOnRemainTime(3, [&] { ++completions; });
  // Attached after the start, which has already drawn "00:03", so the recorded values begin at 2
  // and not at 3.
  timer->SetShowTimeAction([&](std::int64_t left) { shown.push_back(left); });
  EXPECT_EQ(text->Text(), "00:03");
  // Stops on the very frame that reaches zero, which is what lets the next checks see the zero
  // text before the completion has run.
  ASSERT_TRUE(RunUntil([&] { return timer->RemainTime() == 0; }, 400));
  EXPECT_EQ(shown, (std::vector<std::int64_t>{2, 1, 0}));
  EXPECT_EQ(text->Text(), "00:00");
  EXPECT_EQ(completions, 0) << "the completion comes the frame after the zero";
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(timer->State(), CountdownTimerState::Stop);

  // A past expiry shows the zero form and completes on the next frame.
  const std::int64_t now = Resolve<TimeUtils>().GetTimeStamp(true);
  // StartOn takes the moment of expiry, not a duration. One 30 seconds in the past is clamped to
  // zero, and the prefix is kept in front of it.
  timer->StartOn(now - 30, [&] { ++completions; }, "Ends in ");
  EXPECT_EQ(text->Text(), "Ends in 00:00");
  Frames(1);
  EXPECT_EQ(completions, 2);

  // Ten seconds in the background during a minute's countdown leave about fifty.
  const struct {
    std::int64_t away;
    std::int64_t left;
  } trips[] = {{10, 50}, {100, 0}};
  for (const auto& trip : trips) {
    // Restarting replaces the countdown before it: the first trip's timer, with about 50 seconds
    // left, never completes, so the two trips add only one completion.
    timer->StartOnRemainTime(60, [&] { ++completions; });
    host->GetInput().InjectBackground();
    Frames(1);
    // The trips are in seconds and the clock takes milliseconds. Only the wall clock moves while a
    // single frame runs, so the loss of 10 seconds can only come from comparing the times of
    // leaving and returning. After 100 seconds away the remainder stops at 0 instead of going to
    // -40.
    host->GetManualWallClock()->Advance(trip.away * 1000);
    host->GetInput().InjectForeground();
    Frames(1);
    EXPECT_NEAR(static_cast<double>(timer->RemainTime()), static_cast<double>(trip.left), 1) << trip.away;
  }
  Frames(2);
  EXPECT_EQ(completions, 3) << "back after the end, it completes";
}

TEST_F(SharedWidgetsTest, ABadgeShowsItsOwnTypeAndEntryOnly) {
  AddTemplate("UI/Test/MinionBadge.prefab",
              "base: UI/Common/RedPoint.prefab\n"
              "set: {RedPoint.redPointType: CodexMinionItem}\n");
  Start();
  engine::GameObject* object = Make("UI/Test/MinionBadge.prefab");
  ASSERT_NE(object, nullptr);
  auto* badge = object->GetComponent<RedPoint>();
  // The type comes from the template and the entry from code; a count lights the dot only when
  // both match, so entry 8 leaves it dark and entry 7 lights it.
  badge->SetInstanceId(7);
  badge->RefreshUI();
  engine::GameObject* dot = object->Find("redPointObject");
  auto& badges = Resolve<RedPointSystem>();
  EXPECT_FALSE(dot->ActiveSelf());
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 8, 1);
  EXPECT_FALSE(dot->ActiveSelf()) << "another entry's news";
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 7, 2);
  EXPECT_TRUE(dot->ActiveSelf());

  // Switched off it misses the news, and catches up when it comes back.
  object->SetActive(false);
  badges.SetRedPointCount(RedPointType::CodexMinionItem, 7, 0);
  // ActiveSelf reads the dot's own flag, not whether its parent is on, so it still shows the stale
  // state while the badge is switched off.
  EXPECT_TRUE(dot->ActiveSelf());
  object->SetActive(true);
  EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(SharedWidgetsTest, ANewToastReplacesTheTextRestartsTheSlideAndStaysItsFullTime) {
  Start();
  const std::string id(CommonNotice::ScreenName);
  Ui().ShowScreen(id, UITier::TierB, CommonNoticeScreenData{"First"});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading(id); }));
  auto* toast = Ui().GetScreen<CommonNotice>(id);
  ASSERT_NE(toast, nullptr);
  engine::GameObject& object = toast->GetGameObject();
  auto& board = object.Find("boardRtf")->GetTransformAs<engine::RectTransform>();
  auto* text = object.Find("boardRtf/text")->GetComponent<engine::Label>();
  const float start = 0;  // where the template puts the board
  EXPECT_EQ(text->Text(), "First");

  Seconds(1);
  EXPECT_FLOAT_EQ(board.AnchoredPosition().y, CommonNotice::kShownY) << "up, and its hide is on its way";
  // The instance is already loaded, so this show takes effect within the call and the text and
  // board can be checked without stepping a frame.
  Ui().ShowScreen(id, UITier::TierB, CommonNoticeScreenData{"Second"});
  EXPECT_EQ(Ui().GetScreen<CommonNotice>(id), toast) << "one toast";
  EXPECT_EQ(text->Text(), "Second");
  EXPECT_FLOAT_EQ(board.AnchoredPosition().y, start) << "the slide starts again";
  Seconds(0.4);
  EXPECT_GT(board.AnchoredPosition().y, start);
  // The second toast is now 1.4 s old and the first would be 2.4 s old. A hide left over from the
  // first, due at about 1.8 s, would have switched the object off by now.
  Seconds(1);  // the first toast's hide would have come by now
  EXPECT_TRUE(object.ActiveSelf()) << "a new toast is not cut short by the last one's hide";
  EXPECT_FLOAT_EQ(board.AnchoredPosition().y, CommonNotice::kShownY);
  // Brings the second toast to 2 s, past its own hide.
  Seconds(0.6);
  EXPECT_FALSE(object.ActiveSelf()) << "gone about 1.8 s after its show";
  EXPECT_FALSE(Ui().IsScreenClosed(id)) << "it hides without closing";

  // Shown without a record it stays as it was.
  Ui().ShowScreen(id, UITier::TierB);
  EXPECT_EQ(text->Text(), "Second");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SharedWidgetsTest, TheLoadingBarFillsToNinetyPercentAndShowsItsKnobOnceUnderWay) {
  Start();
  engine::GameObject* object = Make("UI/Common/LoadingScreen.prefab");
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(object->ActiveSelf());
  object->SetActive(true);
  auto* slider = object->Find("bar")->GetComponent<engine::Slider>();
  engine::GameObject* knob = object->Find("bar/handleSlideArea");
  auto* percent = object->Find("bar/percent")->GetComponent<engine::Label>();
  Frames(2);
  EXPECT_LE(slider->Value(), LoadingScreen::kHandleShownAbove);
  EXPECT_FALSE(knob->ActiveSelf()) << "hidden while the bar has barely begun";
  Seconds(3);
  EXPECT_GT(slider->Value(), LoadingScreen::kHandleShownAbove);
  EXPECT_TRUE(knob->ActiveSelf());
  Seconds(8);
  // Eleven seconds have passed since the bar began, and it rests at its end value instead of
  // running on to full.
  EXPECT_FLOAT_EQ(slider->Value(), LoadingScreen::kEnd) << "it never passes 90 %";
  EXPECT_EQ(percent->Text(), engine::FormatValue(0.9f, "P2"));
  // Checks the digits themselves, since the comparison before it uses the formatter on its
  // expected side and would not notice a wrong format.
  EXPECT_NE(percent->Text().find("90.00"), std::string::npos) << percent->Text();
}

TEST_F(SharedWidgetsTest, TheFullScreenVideoClosesOnATapAndTellsItsOwner) {
  Start();
  int closed = 0;
  const std::string id(VideoPlayScreen::ScreenName);
  // The second field is the owner's callback, run when the screen closes; the first is left null,
  // so the screen is opened and closed here without a video.
  Ui().ShowScreen(id, UITier::TierB, VideoPlayScreenData{nullptr, [&] { ++closed; }});
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading(id); }));
  ASSERT_NE(Ui().GetScreen<VideoPlayScreen>(id), nullptr);
  host->GetInput().Press({200, 300});
  Frames(1);
  host->GetInput().Release();
  Frames(1);
  EXPECT_TRUE(Ui().IsScreenClosed(id));
  EXPECT_EQ(closed, 1);

  // Opened again without an owner to tell, a tap just closes it.
  Ui().ShowScreen(id, UITier::TierB, VideoPlayScreenData{});
  EXPECT_FALSE(Ui().IsScreenClosed(id));
  host->GetInput().Press({200, 300});
  Frames(1);
  host->GetInput().Release();
  Frames(1);
  EXPECT_TRUE(Ui().IsScreenClosed(id));
  // Still 1: the callback from the first show is not kept for a later show that brings none.
  EXPECT_EQ(closed, 1);
}

TEST_F(SharedWidgetsTest, ABossViewKeepsItsPlaceholderAndIgnoresTapsUntilAVideoIsPrepared) {
  AddTemplate("UI/Test/BigView.prefab",
              "base: UI/Common/QuorathView.prefab\n"
              "set: {QuorathView.openVideoFullScreen: true}\n");
  Start();
  engine::GameObject* object = Make("UI/Test/BigView.prefab");
  ASSERT_NE(object, nullptr);
  auto* view = object->GetComponent<QuorathView>();
  // The id is stored at once, but the placeholder stays up and the video image stays hidden until
  // a video is prepared, which does not happen in this test.
  view->LoadQuorathVideo(3, true, false);
  EXPECT_EQ(view->VideoId(), 3);
  Frames(5);
  EXPECT_TRUE(object->Find("bg")->ActiveSelf());
  EXPECT_FALSE(object->Find("rawImage")->ActiveSelf());
  host->GetInput().Press({540, 960});
  Frames(1);
  host->GetInput().Release();
  Frames(1);
  EXPECT_FALSE(view->IsLoadedVideo());
  EXPECT_FALSE(Ui().IsLoading(VideoPlayScreen::ScreenName)) << "no full-screen player before a video is prepared";
  // Checked together with the loading state, because a screen that has been requested may still be
  // on its way and not yet open.
  EXPECT_TRUE(Ui().IsScreenClosed(VideoPlayScreen::ScreenName));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
