#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/stamina_system.hpp"
#include "progression/training_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/training/training_end_screen.hpp"
#include "ui/training/training_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_host_fixture.hpp"

namespace stelvane {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;

/// The two training dialogs on the baked content, past the tutorials, with the stored training state that a
/// test writes before the game starts.
class TrainingScreensTest : public UiHostFixture {
 protected:
  void Begin(int maxLevel, std::int64_t storedSeconds, bool vip = false) {
    beforeStart = [=](GameHost& game) {
      engine::Preferences& saves = game.GetPreferences();
      saves.SetInt("stage_current_1", 12);
      saves.SetInt("tutorial_done_1", 1);
      saves.SetInt("tutorial_done_3", 1);
      if (maxLevel > 0) {
        saves.SetInt(std::string(TrainingSystem::MaxLevelKey), maxLevel);
        saves.SetString(std::string(TrainingSystem::CollectTimeKey), std::to_string(kNow - storedSeconds));
      }
    };
    Start();
    ASSERT_TRUE(UntilHome());
    if (vip) Resolve<PrivilegeSystem>().AddPrivilege(PrivilegeType::UpgradeTrainingProfitMaxTime);
    Resolve<StaminaSystem>().AddSp(40);
    // Home's pop-ups would come up over the dialogs: each is closed as it opens, until home has none left.
    auto* home = dynamic_cast<MainProcedure*>(Resolve<GameProcedureSystem>().Current());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const std::string& id : Ui().OpenScreenIds()) {
            if (id != MainProcedure::MainScreenId) Ui().GetScreen<UIScreen>(id)->Close();
          }
          return !home->IsRoutineRunning();
        },
        1200));
    Frames(3);
    errors.clear();
  }
  TrainingScreen& Show() {
    Ui().ShowScreen(TrainingScreen::ScreenName, UITier::TierB, TrainingScreenData{});
    EXPECT_TRUE(RunUntil([&] { return IsOpen(TrainingScreen::ScreenName); }, 20));
    Frames(3);
    return *Ui().GetScreen<TrainingScreen>(TrainingScreen::ScreenName);
  }
  bool IsOpen(std::string_view id) const { return !Ui().IsScreenClosed(id); }
  static std::string Text(UIScreen& screen, const char* path) {
    engine::GameObject* object = screen.GetGameObject().Find(path);
    return object ? object->GetComponent<engine::Label>()->Text() : "<missing " + std::string(path) + ">";
  }
  static bool Grey(UIScreen& screen, const char* path) {
    return screen.GetGameObject().Find(path)->GetComponent<engine::Image>()->Greyed();
  }
  double Gold() { return Resolve<CurrencySystem>().Get(CurrencyType::Gold); }
  std::string Notice() {
    auto* notice = Ui().GetScreen<UIScreen>(CommonNotice::ScreenName);
    if (!notice || !notice->GetGameObject().ActiveSelf()) return "";
    return Text(*notice, "boardRtf/text");
  }
  /// The level file's rate, as the screens show it.
  double Rate(int level) {
    double rate = -1;
    Resolve<TrainingSystem>().LoadProfitPerHour(level, [&](double value) { rate = value; });
    EXPECT_TRUE(RunUntil([&] { return rate >= 0; }, 60));
    return rate;
  }
};

// Before the first training the income graphics are grey, no time runs, and both collects say a training
// comes first without paying or charging anything.
TEST_F(TrainingScreensTest, BeforeTheFirstTrainingNothingCanBeCollected) {
  Begin(0, 0);
  TrainingScreen& screen = Show();
  EXPECT_TRUE(Grey(screen, "dialog/collectButton"));
  EXPECT_TRUE(Grey(screen, "dialog/stats/income/coin"));
  const std::string time = Text(screen, "dialog/stats/time/value");
  Seconds(2.2);
  EXPECT_EQ(Text(screen, "dialog/stats/time/value"), time) << "no timer runs before the first training";
  EXPECT_EQ(Text(screen, "dialog/rate/value"), "0/min");
  const double gold = Gold();
  const double stamina = Resolve<StaminaSystem>().StaminaPoint();
  for (UIButton* button : {screen.GetGameObject().Find("dialog/collectButton")->GetComponent<UIButton>(),
                           screen.GetGameObject().Find("dialog/quick/collectQuickButton")->GetComponent<UIButton>()}) {
    button->TriggerButtonClick();
    Frames(3);
    EXPECT_EQ(Notice(), "Train once to start earning gold!");
  }
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Resolve<StaminaSystem>().StaminaPoint(), stamina);
  EXPECT_FALSE(IsOpen(RewardGetterScreen::ScreenName));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The stored time counts up each second and stops at the cap, where the income is the cap's worth; a collect
// pays it and starts again from nothing.
TEST_F(TrainingScreensTest, TheStoredTimeCountsToTheCapAndACollectPaysIt) {
  Begin(5, 28'795);
  const double rate = Rate(5);
  ASSERT_GT(rate, 0);
  TrainingScreen& screen = Show();
  EXPECT_FALSE(Grey(screen, "dialog/collectButton"));
  EXPECT_EQ(Text(screen, "dialog/cap"), "Stores up to 8 h");
  EXPECT_EQ(Text(screen, "dialog/quick/left"), "Left today: 2");
  EXPECT_EQ(Text(screen, "dialog/quick/collectQuickButton/cost"), "x15");
  Seconds(1);
  EXPECT_EQ(Text(screen, "dialog/stats/time/value").substr(0, 6), "07:59:");
  Seconds(8);
  EXPECT_EQ(Text(screen, "dialog/stats/time/value"), "08:00:00");
  EXPECT_EQ(screen.CollectTime(), 28'800);
  EXPECT_EQ(Text(screen, "dialog/stats/income/value"), BigNumberUtils::FormatNumber(rate * 480));

  const double gold = Gold();
  screen.Collect();
  EXPECT_DOUBLE_EQ(Gold(), gold + rate * 480);
  EXPECT_EQ(Text(screen, "dialog/stats/income/value"), "0");
  EXPECT_EQ(screen.CollectTime(), 0);
  ASSERT_TRUE(RunUntil([&] { return IsOpen(RewardGetterScreen::ScreenName); }, 20));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A training ends with a first best, which starts the income; a day later the dialog shows the capped time and
// a collect pays the cap's worth at the best level's rate.
TEST_F(TrainingScreensTest, TheIncomeOfATrainingIsCollectedADayLater) {
  Begin(0, 0);
  TrainingSystem& training = Resolve<TrainingSystem>();
  training.EndTraining(3);
  const double rate = Rate(3);
  host->GetManualWallClock()->Advance(86'400'000);
  TrainingScreen& screen = Show();
  Seconds(1.1);
  EXPECT_EQ(Text(screen, "dialog/stats/time/value"), "08:00:00");
  EXPECT_EQ(Text(screen, "dialog/rate/value"), BigNumberUtils::FormatNumber(rate) + "/min");
  const double gold = Gold();
  screen.GetGameObject().Find("dialog/collectButton")->GetComponent<UIButton>()->TriggerButtonClick();
  EXPECT_DOUBLE_EQ(Gold(), gold + rate * 480);
  ASSERT_TRUE(RunUntil([&] { return IsOpen(RewardGetterScreen::ScreenName); }, 20));
  EXPECT_EQ(training.GetTrainingCollectTimeDuration(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// With the longer cap the tip and the clock show 24 hours.
TEST_F(TrainingScreensTest, TheLongerCapShowsTwentyFourHours) {
  Begin(3, 200'000, true);
  TrainingScreen& screen = Show();
  EXPECT_EQ(Text(screen, "dialog/cap"), "Stores up to 24 h");
  Seconds(1.1);
  EXPECT_EQ(Text(screen, "dialog/stats/time/value"), "24:00:00");
}

// A quick collect pays 480 minutes at the best level's rate for stamina, counts down what is left today, and
// past the day's limit says so and takes nothing.
TEST_F(TrainingScreensTest, QuickCollectsCountDownToTheDailyLimit) {
  Begin(4, 60);
  const double rate = Rate(4);
  TrainingScreen& screen = Show();
  const double gold = Gold();
  const double stamina = Resolve<StaminaSystem>().StaminaPoint();
  screen.QuickCollect();
  EXPECT_EQ(Text(screen, "dialog/quick/left"), "Left today: 1");
  screen.QuickCollect();
  EXPECT_EQ(Text(screen, "dialog/quick/left"), "Left today: 0");
  EXPECT_DOUBLE_EQ(Gold(), gold + 2 * rate * 480);
  screen.QuickCollect();
  Frames(3);
  EXPECT_EQ(Notice(), "No instant collects left today!");
  EXPECT_DOUBLE_EQ(Resolve<StaminaSystem>().StaminaPoint(), stamina - 30);
  EXPECT_DOUBLE_EQ(Gold(), gold + 2 * rate * 480);
}

// The train button asks home for training and closes the dialog; home leaves for the training battle.
TEST_F(TrainingScreensTest, TrainLeavesHomeForTraining) {
  Begin(0, 0);
  TrainingScreen& screen = Show();
  screen.GetGameObject().Find("dialog/trainingButton")->GetComponent<UIButton>()->TriggerButtonClick();
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(TrainingScreen::ScreenName); }, 20));
  ASSERT_TRUE(RunUntil(
      [&] { return GameProcedureSystem::NameOf(*Resolve<GameProcedureSystem>().Current()) == "TrainingProcedure"; },
      20));
}

// The result shows one of its three states by how the level reached compares with the best, and its tap is
// locked for the first half second of real time, even with the game's clock stopped.
TEST_F(TrainingScreensTest, TheResultShowsItsStateAndLocksItsTapAtFirst) {
  Begin(0, 0);
  const struct {
    TrainingEndScreenData data;
    const char* shown;
    const char* reached;
    const char* best;
    const char* desc;
    float markAlpha;
  } cases[] = {
      {{0, 0, 0},
       "dialog/unchangedState1",
       "dialog/unchangedState1/reached/value",
       nullptr,
       "Keep training to beat your best!",
       0},
      {{5, 3, 1500},
       "dialog/changedState",
       "dialog/changedState/reached/value",
       "dialog/changedState/best/value",
       "New best! Your income grows!",
       1},
      {{2, 3, 1500},
       "dialog/unchangedState2",
       "dialog/unchangedState2/reached/value",
       "dialog/unchangedState2/best/value",
       "Keep training to beat your best!",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Ui().ShowScreen(TrainingEndScreen::ScreenName, UITier::TierB, c.data);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(TrainingEndScreen::ScreenName); }, 20));
    auto& screen = *Ui().GetScreen<TrainingEndScreen>(TrainingEndScreen::ScreenName);
    engine::GameObject& root = screen.GetGameObject();
    for (const char* state : {"dialog/unchangedState1", "dialog/unchangedState2", "dialog/changedState"}) {
      EXPECT_EQ(root.Find(state)->ActiveSelf(), std::string(state) == c.shown) << state;
    }
    EXPECT_EQ(Text(screen, c.reached), "Lv. " + std::to_string(c.data.CurrentLevel));
    if (c.best) EXPECT_EQ(Text(screen, c.best), "Lv. " + std::to_string(c.data.LatestMaxLevel));
    EXPECT_EQ(Text(screen, "dialog/desc"), c.desc);
    EXPECT_EQ(Text(screen, "dialog/rate/value"), c.data.ProfitPerHour > 0 ? "1.5K/min" : "0/min");
    Resolve<engine::FrameClock>().SetTimeScale(0);
    screen.Tap();
    EXPECT_TRUE(IsOpen(TrainingEndScreen::ScreenName)) << "a tap during the lock does nothing";
    Seconds(0.6);
    auto* tap = root.Find("tapToContinue")->GetComponent<UIButton>();
    EXPECT_TRUE(tap->interactable()) << "the lock runs on real time";
    Resolve<engine::FrameClock>().SetTimeScale(1);
    Seconds(2.5);
    EXPECT_FLOAT_EQ(root.Find("dialog/upgradeMark")->GetComponent<engine::CanvasGroup>()->Alpha(), c.markAlpha);
    screen.Tap();
    Frames(2);
    EXPECT_FALSE(IsOpen(TrainingEndScreen::ScreenName));
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Both dialogs as the player sees them, at three screen shapes, written to build/launch/ to be looked at: no
// caption overflows its box and nothing leaves the screen.
TEST_F(TrainingScreensTest, DrawsBothDialogs) {
  Begin(5, 9'000);
  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "launch";
  std::filesystem::create_directories(shots);
  const struct {
    const char* name;
    std::string_view screen;
    ScreenData data;
  } shotList[] = {
      {"training", TrainingScreen::ScreenName, TrainingScreenData{}},
      {"training_end_best", TrainingEndScreen::ScreenName, TrainingEndScreenData{7, 5, 12'400}},
      {"training_end_same", TrainingEndScreen::ScreenName, TrainingEndScreenData{3, 5, 12'400}},
  };
  for (const auto& shot : shotList) {
    SCOPED_TRACE(shot.name);
    Ui().ShowScreen(shot.screen, UITier::TierB, shot.data);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(shot.screen); }, 20));
    Seconds(1.2);
    Frames(4, true);
    host->Screenshot(shots / (std::string(shot.name) + ".png"));
    std::vector<engine::Label*> labels;
    Ui().GetScreen<UIScreen>(shot.screen)->GetGameObject().GetComponentsInChildren(labels);
    for (engine::Label* label : labels) EXPECT_FALSE(label->Overflow()) << label->GetGameObject().Path();
    Ui().GetScreen<UIScreen>(shot.screen)->Close();
    Frames(2);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
