/*
 * Plays the battle's dialogs in a started game: the revive offer, the quit dialog, the spoken
 * lines and the hit video. The tests show a screen with its data and callbacks, tap its parts by
 * their paths and let time pass, then look at what the callbacks counted and whether the screen is
 * closed. Much of it is about endings: a choice, a countdown and a second close must not between
 * them report an end twice. The revive tests also follow the five-second countdown through
 * interruptions by the shop and by a video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_screens_fixture.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/battle/game_quit_screen.hpp"
#include "ui/battle/quorath_dialog.hpp"
#include "ui/battle/quorath_hit_screen.hpp"
#include "ui/battle/revive_screen.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {
namespace {

const std::string kRevive(ReviveScreen::ScreenName);

/// A screen that does nothing of its own, standing in for one the dialogs open.
class PlainScreen final : public UIScreen {};

class ReviveOfferTest : public BattleScreensFixture {
 protected:
  // PlainScreen is registered while the game starts so that a prefab can name it as a component,
  // as the shop template further down does.
  void SetUp() override {
    StartGame([](engine::ComponentRegistry& registry) { registry.Register<PlainScreen>("PlainScreen"); });
    // A fixed price keeps the gem sums below independent of the configured one.
    Resolve<GlobalSetting>().ReviveGemCost = 30;
  }
  // The first callback counts revives and the second counts lost battles, so a test can tell which
  // way the offer ended.
  ReviveScreen* Offer(int reviveCount) {
    return Show<ReviveScreen>(kRevive, UITier::TierB,
                              ReviveScreenData{reviveCount, [this] { ++revived; }, [this] { ++closed; }});
  }
  // Goes through the currency system in whichever direction is needed and does nothing when the
  // balance already fits.
  void SetGems(double amount) {
    auto& currency = Resolve<CurrencySystem>();
    const double now = currency.Get(CurrencyType::Gem);
    if (now > amount) ASSERT_TRUE(currency.Sub(CurrencyType::Gem, now - amount));
    if (now < amount) currency.Add(CurrencyType::Gem, amount - now, false);
  }
  // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden too.
  bool Visible(ReviveScreen& screen, const char* path) { return Part(screen, path)->ActiveInHierarchy(); }

  int revived = 0;
  int closed = 0;
};

TEST_F(ReviveOfferTest, TheCountdownRunsOutOnceAndLosesTheBattle) {
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(*screen, "dialog/dial/countdownText"), "5");
  // After 1.5 s there are 3.5 s left, which the dial shows as 4. The next 3.7 s bring the total to
  // 5.2 s, just past the end.
  Seconds(1.5);
  EXPECT_EQ(TextOf(*screen, "dialog/dial/countdownText"), "4");
  Seconds(3.7);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(revived, 0);
  EXPECT_TRUE(Ui().IsScreenClosed(kRevive));
  Seconds(2);
  EXPECT_EQ(closed, 1) << "the loss is told once";
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ReviveOfferTest, WhatIsOfferedFollowsTheRevivesUsedAndThePrivilege) {
  struct Case {
    bool privileged;
    int reviveCount;
    bool vip, video, gems;
  };
  // The cases without the privilege come first because it is never taken away again. With it, the
  // first revive is the VIP one and the usual offers move back by one: one revive used then looks
  // like none used without it.
  const Case cases[] = {
      {false, 0, false, true, true}, {false, 1, false, false, true}, {true, 0, true, false, false},
      {true, 1, false, true, true},  {true, 2, false, false, true},
  };
  for (const Case& c : cases) {
    if (c.privileged) Resolve<PrivilegeSystem>().AddPrivilege(PrivilegeType::AddFreeReviveCount);
    ReviveScreen* screen = Offer(c.reviveCount);
    ASSERT_NE(screen, nullptr);
    const std::string label =
        "privileged " + std::to_string(c.privileged) + ", revives " + std::to_string(c.reviveCount);
    EXPECT_EQ(Visible(*screen, "dialog/vipButton"), c.vip) << label;
    EXPECT_EQ(Visible(*screen, "dialog/buttonPanel/freeButton"), c.video) << label;
    EXPECT_EQ(Visible(*screen, "dialog/buttonPanel/costButton"), c.gems) << label;
    screen->Close();
  }
  // Closing the offer without a revive counts as the loss, once for each of the five cases.
  EXPECT_EQ(closed, 5);
}

TEST_F(ReviveOfferTest, GemsReviveOnceAndTheLaterCountdownEndChangesNothing) {
  SetGems(45);
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(*screen, "dialog/buttonPanel/costButton/gemCostText"), "30");
  Seconds(1);
  Tap(*Part(*screen, "dialog/buttonPanel/costButton"));
  EXPECT_EQ(revived, 1);
  // The price of 30 is taken once from the 45.
  EXPECT_DOUBLE_EQ(Resolve<CurrencySystem>().Get(CurrencyType::Gem), 15);
  EXPECT_TRUE(Ui().IsScreenClosed(kRevive));
  // Together with the second before the tap this is 7 s, well past the countdown's end.
  Seconds(6);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(closed, 0) << "a revive is never followed by the loss";
}

TEST_F(ReviveOfferTest, ShortOfGemsTheCountdownWaitsForTheShopAndGoesOnWhereItStood) {
  AddTemplate("UI/Shop/ShopScreen.prefab",
              "rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
              "components: {PlainScreen: {}}\n");
  // The fixture has already started a game without the shop template, so that one is dropped and a
  // new one is started with it.
  host.reset();
  SetUp();
  SetGems(10);
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  Seconds(2);
  Tap(*Part(*screen, "dialog/buttonPanel/costButton"));
  // The shop screen loads over several frames, and IsScreenClosed is asked only after that.
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsLoading("Shop/ShopScreen"); }));
  ASSERT_FALSE(Ui().IsScreenClosed("Shop/ShopScreen"));
  // Only 3 s were left, so a countdown that kept running would have ended here.
  Seconds(8);
  EXPECT_EQ(closed, 0) << "no loss while the shop is open";
  EXPECT_EQ(TextOf(*screen, "dialog/dial/countdownText"), "3");
  Ui().GetScreen<UIScreen>("Shop/ShopScreen")->Close();
  // This makes 4 s of countdown in all, and the next 1.5 s take it past 5.
  Seconds(2);
  EXPECT_EQ(closed, 0);
  Seconds(1.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(revived, 0);
}

TEST_F(ReviveOfferTest, AVideoWatchedToTheEndRevivesEvenWhenItOutlastsTheCountdown) {
  MakeRewardedVideoReady();
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  Seconds(4);
  Tap(*Part(*screen, "dialog/buttonPanel/freeButton"));
  ASSERT_TRUE(SheetUp());
  // One second of the countdown is left when the video starts, and the video runs for 8.
  SheetSeconds(8);
  CloseSheet();
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Ui().IsScreenClosed(kRevive));
  Seconds(3);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ReviveOfferTest, AVideoLeftEarlyGivesNothingAndTheCountdownGoesOnFromWhereItStood) {
  MakeRewardedVideoReady();
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  Seconds(3);
  auto* video = Part(*screen, "dialog/buttonPanel/freeButton");
  Tap(*video);
  ASSERT_TRUE(SheetUp());
  SheetSeconds(1);
  CloseSheet();
  EXPECT_EQ(revived, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(video->GetComponent<UIButton>()->interactable()) << "the video may be tried again";
  EXPECT_TRUE(screen->IsCountingDown());
  // The countdown stands at 4.5 s. Had the second spent on the video been counted, it would be 5.5
  // s and the battle already lost.
  Seconds(1.5);
  EXPECT_EQ(closed, 0);
  Seconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(revived, 0);
}

TEST_F(ReviveOfferTest, WithNoVideoReadyAToastShowsAndTheCountdownGoesOn) {
  ReviveScreen* screen = Offer(0);
  ASSERT_NE(screen, nullptr);
  auto* video = Part(*screen, "dialog/buttonPanel/freeButton");
  Tap(*video);
  EXPECT_FALSE(SheetUp());
  EXPECT_TRUE(video->GetComponent<UIButton>()->interactable());
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed("Common/CommonNotice"); }, 10));
  // Longer than the whole countdown, so the result does not depend on how long the toast took to
  // appear.
  Seconds(5.5);
  EXPECT_EQ(closed, 1);
}

class BattleDialogsTest : public BattleScreensFixture {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(BattleDialogsTest, TheQuitDialogResumesOrGoesHomeButNeverBoth) {
  const std::string id(GameQuitScreen::ScreenName);
  int home = 0, resumed = 0;
  auto open = [&] {
    return Show<GameQuitScreen>(id, UITier::TierB, GameQuitScreenData{[&] { ++home; }, [&] { ++resumed; }});
  };
  GameQuitScreen* screen = open();
  ASSERT_NE(screen, nullptr);
  Tap(*Part(*screen, "dialog/homeButton"));
  EXPECT_EQ(home, 1);
  EXPECT_EQ(resumed, 0);
  EXPECT_TRUE(Ui().IsScreenClosed(id));

  for (const char* button : {"dialog/continueButton", "dialog/closeButton"}) {
    screen = open();
    Frames(40);
    Tap(*Part(*screen, button));
    EXPECT_TRUE(Ui().IsScreenClosed(id)) << button;
  }
  // Both the continue and the close button resume, once each, and neither adds to the count for
  // going home.
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(home, 1);
}

TEST_F(BattleDialogsTest, TheQuitDialogsSwitchesShowAndSetWhatIsMuted) {
  AudioSystem& audio = Resolve<AudioSystem>();
  audio.MuteMusic(true);
  audio.MuteSounds(false);
  const std::string id(GameQuitScreen::ScreenName);
  GameQuitScreen* screen = Show<GameQuitScreen>(id, UITier::TierB, GameQuitScreenData{});
  ASSERT_NE(screen, nullptr);
  auto* music = Part(*screen, "dialog/rows/music/toggle")->GetComponent<engine::Toggle>();
  auto* sounds = Part(*screen, "dialog/rows/sounds/toggle")->GetComponent<engine::Toggle>();
  // A switch that is on means muted, so the muted music shows as on and the audible sounds as off.
  EXPECT_TRUE(music->IsOn());
  EXPECT_FALSE(sounds->IsOn());
  Tap(sounds->GetGameObject());
  EXPECT_TRUE(audio.IsSoundsMuted());
  Tap(music->GetGameObject());
  EXPECT_FALSE(audio.IsMusicMuted());
}

TEST_F(BattleDialogsTest, TheQuorathSpeaksLineByLineAndTapsTooSoonAreNotTaken) {
  const std::string id(QuorathDialog::ScreenName);
  int finished = 0;
  // The numbers in braces choose the texts: 11 is looked up as Dialog_11, 21 as Dialog_21. Three
  // lines take three accepted taps, the last of which ends the dialog.
  QuorathDialog* dialog =
      Show<QuorathDialog>(id, UITier::TierB, QuorathDialogScreenData{1, {11, 21, 31}, true, [&] { ++finished; }});
  ASSERT_NE(dialog, nullptr);
  const std::string first = TextOf(*dialog, "speech/txtDialog");
  EXPECT_EQ(first, Resolve<LocalizationSystem>().GetText("Dialog_11"));
  EXPECT_FALSE(first.empty());
  engine::GameObject& button = *Part(*dialog, "button");
  Tap(button);  // too soon after the line appeared
  EXPECT_EQ(dialog->TextIndex(), 0);
  Seconds(0.5);
  Tap(button);
  EXPECT_EQ(dialog->TextIndex(), 1);
  EXPECT_EQ(TextOf(*dialog, "speech/txtDialog"), Resolve<LocalizationSystem>().GetText("Dialog_21"));
  Seconds(0.5);
  Tap(button);
  // The second accepted tap only brings up the last line.
  EXPECT_EQ(finished, 0);
  Seconds(0.5);
  Tap(button);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Ui().IsScreenClosed(id));

  // Without the frame, as the last words of a stage are spoken.
  dialog = Show<QuorathDialog>(id, UITier::TierB, QuorathDialogScreenData{1, {31}, false, [&] { ++finished; }});
  // The false in the data hides both the frame and the backdrop.
  EXPECT_FALSE(Part(*dialog, "speech/frame")->ActiveSelf());
  EXPECT_FALSE(Part(*dialog, "backdrop")->ActiveSelf());
}

TEST_F(BattleDialogsTest, TheHitVideoOffersASkipAfterASecondAndTellsItsEndOnce) {
  const std::string id(QuorathHitScreen::ScreenName);
  int closed = 0;
  QuorathHitScreen* screen = Show<QuorathHitScreen>(id, UITier::TierB, QuorathHitScreenData{3, [&] { ++closed; }});
  ASSERT_NE(screen, nullptr);
  engine::GameObject& skip = *Part(*screen, "skipButton");
  EXPECT_FALSE(skip.ActiveSelf());
  Seconds(1.2);
  // The tap makes sense only once the button is showing, so the test stops here if it is not.
  ASSERT_TRUE(skip.ActiveSelf());
  Tap(skip);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Ui().IsScreenClosed(id));
  // The screen was already closed by the skip, so this call must not run the callback again.
  screen->Close();
  EXPECT_EQ(closed, 1) << "a second close tells nobody";
}

}  // namespace
}  // namespace stelvane
