/*
 * Shows the battle screen through the UI manager with no battle running, and checks its top bar,
 * quit key and item countdowns. The tests drive it with clicks, bus signals and passing time, and
 * read the result from its scene objects. Closing and opening again recycles one instance, so
 * pointers taken early in a test stay in use after a new show.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/item/item_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle_screens_fixture.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "ui/battle/game_play_screen.hpp"
#include "ui/battle/game_quit_screen.hpp"
#include "ui/battle/item_effects_panel.hpp"
#include "ui/battle/single_item_effect.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {
namespace {

const std::string kHud(GamePlayScreen::ScreenName);
const std::string kQuit(GameQuitScreen::ScreenName);

class BattleScreenTest : public BattleScreensFixture {
 protected:
  void SetUp() override {
    StartGame();
    stage.StageId = 4;
    stage.StageType = StageType::Normal;
  }
  GamePlayScreen* Open() { return Show<GamePlayScreen>(kHud, UITier::TierA, GamePlayScreenData{&stage}); }
  float TopY(GamePlayScreen& screen) {
    return Part(screen, "top")->GetTransformAs<engine::RectTransform>().AnchoredPosition().y;
  }
  engine::SignalBus& Bus() { return Resolve<engine::SignalBus>(); }

  StageInfo stage;
};

TEST_F(BattleScreenTest, ASlideCutShortByACloseStillHidesAndShowsTheTopBarWhereItBelongs) {
  GamePlayScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  const float shown = 0 - 110;  // the template hides the bar at +110
  Seconds(0.5);
  EXPECT_NEAR(TopY(*screen), shown, 0.01);
  screen->Close();
  EXPECT_NEAR(TopY(*screen), 110, 0.01);

  // Repeated because a drift adds up: a resting place read from a bar caught in mid-slide would
  // move away from 110.
  for (int round = 0; round < 3; ++round) {
    Open();
    Frames(4);  // part of the way down
    // Still above -110, so the close below does cut a running slide short.
    EXPECT_GT(TopY(*screen), shown);
    screen->Close();
    EXPECT_NEAR(TopY(*screen), 110, 0.01) << "round " << round;
  }
  Open();
  Seconds(0.5);
  EXPECT_NEAR(TopY(*screen), shown, 0.01);
  EXPECT_EQ(TextOf(*screen, "top/stageText"), "Stage 4");
}

TEST_F(BattleScreenTest, TheQuitKeyPausesOnceAndRestsWhileTheBossOrTheStelvaneIsDown) {
  GamePlayScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  auto* quit = Part(*screen, "top/quitButton")->GetComponent<UIButton>();
  // Outside a battle the pause reaches no procedure and says so, once for each pause asked for.
  quit->TriggerButtonClick();
  quit->TriggerButtonClick();  // a second tap before the menu is up
  EXPECT_TRUE(screen->IsPausedByQuit());
  EXPECT_EQ(errors.size(), 1u) << "one pause";
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading(kQuit); }));
  auto* menu = Ui().GetScreen<GameQuitScreen>(kQuit);
  ASSERT_NE(menu, nullptr);
  // Tap goes through the input at the button's drawn place, unlike TriggerButtonClick, so the menu
  // gets frames to be there first.
  Frames(40);
  Tap(*Part(*menu, "dialog/continueButton"));
  EXPECT_TRUE(Ui().IsScreenClosed(kQuit));
  EXPECT_FALSE(screen->IsPausedByQuit()) << "resumed: the key works again";
  EXPECT_EQ(errors.size(), 2u) << "one resume";

  Bus().Fire(QuorathKilledSignal{});
  EXPECT_EQ(TextOf(*screen, "top/hp/hpText"), "0");
  quit->TriggerButtonClick();
  Frames(3);
  EXPECT_TRUE(Ui().IsScreenClosed(kQuit)) << "no menu after the boss fell";
  // Lifts the block left by the boss's death, so the next refusal comes from the Stelvane's signal
  // alone.
  screen->ResetState();
  Bus().Fire(StelvaneReadyToDieSignal{});
  quit->TriggerButtonClick();
  Frames(3);
  EXPECT_TRUE(Ui().IsScreenClosed(kQuit)) << "no menu while the Stelvane dies";
  Bus().Fire(StelvaneRevivedSignal{});
  quit->TriggerButtonClick();
  Frames(3);
  // Also shows that three frames are enough for the menu, loaded by now, so the two refusals above
  // were not read too early.
  EXPECT_FALSE(Ui().IsScreenClosed(kQuit));
}

TEST_F(BattleScreenTest, WithNoUltimateEquippedItsKeyStaysHidden) {
  GamePlayScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Part(*screen, "ultimateSkillButton")->ActiveSelf());
  EXPECT_FALSE(Part(*screen, "top/trainingProfit")->ActiveSelf());
}

TEST_F(BattleScreenTest, RunningItemsShareEntriesRestartTheirTimeAndStandStillInAPause) {
  GamePlayScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  auto* panel = Part(*screen, "itemEffects")->GetComponent<ItemEffectsPanel>();
  const ItemInfo slower{5, 10, true}, faster{7, 4, false}, shield{9, 5, true};
  Bus().Fire(ItemEffectActiveSignal{&slower});
  // A longer list alone does not prove that the entry dereferenced below is there.
  ASSERT_TRUE(RunUntil([&] { return panel->Items().size() == 1 && panel->Items()[0]; }));
  SingleItemEffect& speed = *panel->Items()[0];
  EXPECT_EQ(speed.ItemId(), 5);
  Seconds(2);
  Bus().Fire(ItemEffectActiveSignal{&faster});
  EXPECT_EQ(panel->Items().size(), 1u) << "the opposite speed items share one entry";
  EXPECT_EQ(speed.ItemId(), 7);
  // Item 5 had about 8 of its 10 seconds left; item 7 sets its own 4, neither 8 nor 12.
  EXPECT_NEAR(speed.Interval(), 4, 0.05);
  EXPECT_EQ(speed.GetGameObject().Find("countDownImg")->GetComponent<engine::Image>()->GetColor(),
            (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(speed.GetGameObject().Find("itemName")->GetComponent<engine::Label>()->Text(),
            Resolve<LocalizationSystem>().GetText("Item/Item_7"));

  Bus().Fire(ItemEffectActiveSignal{&shield});
  ASSERT_TRUE(RunUntil([&] { return panel->Items().size() == 2 && panel->Items()[1]; }));
  // Leaves the shield about 2 of its 5 seconds, so a restart reads 5 where an addition would read
  // 7. The speed entry is down to about 1.
  Seconds(3);
  Bus().Fire(ItemEffectActiveSignal{&shield});
  EXPECT_EQ(panel->Items().size(), 2u);
  EXPECT_NEAR(panel->Items()[1]->Interval(), 5, 0.05) << "restarted, not added up";

  Resolve<engine::FrameClock>().SetTimeScale(0);
  // Longer than either countdown has left, so both would end here if they ran on unscaled time.
  Seconds(10);
  EXPECT_TRUE(speed.IsActive()) << "a pause holds the countdown";
  Resolve<engine::FrameClock>().SetTimeScale(1);
  Seconds(1.5);
  EXPECT_FALSE(speed.IsActive());
  EXPECT_FALSE(speed.GetGameObject().ActiveSelf());
  EXPECT_TRUE(panel->Items()[1]->IsActive());

  // Closed with the shield still counting, so its entry is hidden afterwards by the close and new
  // show, not by running out.
  screen->Close();
  Open();
  EXPECT_FALSE(panel->Items()[1]->GetGameObject().ActiveSelf()) << "a new show starts with the entries hidden";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
