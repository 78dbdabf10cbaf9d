/*
 * Checks the screens that follow a battle: the sweeping scoreboard that multiplies the reward, the
 * video claim, the fly-in of rewards, the rating prompt and the choice of boss video. The fixture
 * builds a small stage by hand and passes its address to the screens, so tests change the stage or
 * the boss between two shows. Balances are compared with a value read beforehand, which separates
 * what a screen pays from what it only displays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle_screens_fixture.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/quorath_view.hpp"
#include "ui/result/game_lose_screen.hpp"
#include "ui/result/game_won_screen.hpp"
#include "ui/result/review_screen.hpp"
#include "ui/result/scoreboard.hpp"
#include "ui/reward/reward_received_view.hpp"

namespace stelvane {
namespace {

const std::string kWon(GameWonScreen::ScreenName);
const std::string kLost(GameLoseScreen::ScreenName);
const std::string kFlyIn(RewardReceivedView::ScreenName);
const std::string kReview(ReviewScreen::ScreenName);

TEST(Scoreboard, TheBandsAreOpenAndAnEdgeCountsOne) {
  struct Case {
    float x;
    int score;
  };
  const Case cases[] = {{0, 5},   {21.9f, 5}, {-21.9f, 5}, {22, 1},   {30, 4},  {-75, 4}, {76, 1},
                        {100, 3}, {-140, 3},  {141, 1},    {-200, 2}, {226, 2}, {227, 1}, {260, 1}};
  for (const Case& c : cases) EXPECT_EQ(Scoreboard::ScoreAt(c.x), c.score) << c.x;
}

class ResultScreensTest : public BattleScreensFixture {
 protected:
  void SetUp() override {
    StartGame();
    quorath.QuorathType = 0;
    stage.StageId = 2;
    stage.QuorathInfo = &quorath;
    for (int video : {21, 22, 23}) {
      auto phase = std::make_shared<StagePhaseInfo>();
      phase->QuorathVideo = video;
      // The ids become 121 to 123, so a single number tells both the phase and which of its two
      // videos was taken.
      phase->QuorathNextVideo = video + 100;
      stage.StagePhaseList.push_back(phase);
    }
  }
  double Gold() { return Resolve<CurrencySystem>().Get(CurrencyType::Gold); }
  double Gems() { return Resolve<CurrencySystem>().Get(CurrencyType::Gem); }
  // The amounts are those for a score of one; the scoreboard multiplies them.
  GameWonScreen* Won(double gold, double gem) {
    return Show<GameWonScreen>(kWon, UITier::TierA, GameWonSreenData{&stage, gold, gem});
  }
  engine::RectTransform& Pointer(UIScreen& screen) {
    return Part(screen, "lower/scoreArea/rtfScoreBoard/pointer")->GetTransformAs<engine::RectTransform>();
  }

  QuorathInfo quorath;
  StageInfo stage;
};

TEST_F(ResultScreensTest, ThePointerSweepsBothWaysAndTheAmountsFollowIt) {
  GameWonScreen* screen = Won(100, 2);
  ASSERT_NE(screen, nullptr);
  float least = 0, most = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Frames(1);
    const float x = Pointer(*screen).AnchoredPosition().x;
    least = std::min(least, x);
    most = std::max(most, x);
    // The opening frames are left out of the text checks, though they still count towards the
    // extremes.
    if (frame > 60) {
      // Uses the score the screen itself last applied, so text and multiplier belong together; a
      // score of 5 reads 500 gold and 10 gems.
      const int score = screen->LastScore();
      ASSERT_EQ(TextOf(*screen, "lower/cgRewardPanel/txtGold"), std::to_string(100 * score)) << x;
      ASSERT_EQ(TextOf(*screen, "lower/cgRewardPanel/txtGem"), std::to_string(2 * score)) << x;
    }
  }
  EXPECT_NEAR(most, 260, 0.5);
  EXPECT_NEAR(least, -260, 0.5);
}

TEST_F(ResultScreensTest, AVideoClaimPaysOnlyTheExtraShareAndFliesTheWholeIn) {
  MakeRewardedVideoReady();
  const double gold = Gold(), gems = Gems();
  GameWonScreen* screen = Won(100, 2);
  ASSERT_NE(screen, nullptr);
  Seconds(1.2);
  // Into the middle band just before the tap; the tap itself takes two frames.
  Pointer(*screen).SetAnchoredPosition({-4, Pointer(*screen).AnchoredPosition().y});
  Tap(*Part(*screen, "lower/claimBtn"));
  ASSERT_TRUE(SheetUp());
  SheetSeconds(6);
  CloseSheet();
  // The score is 5, so the whole is 500 gold and 10 gems; one share of 100 and 2 is not paid
  // again, which leaves 400 and 8.
  EXPECT_DOUBLE_EQ(Gold() - gold, 400);
  EXPECT_DOUBLE_EQ(Gems() - gems, 8);
  EXPECT_EQ(TextOf(*screen, "lower/cgRewardPanel/txtGold"), "500");
  EXPECT_FALSE(Part(*screen, "lower/claimBtn")->ActiveSelf());
  EXPECT_FALSE(Part(*screen, "lower/continueBtn")->ActiveSelf());
  EXPECT_TRUE(Ui().IsScreenClosed(kFlyIn)) << "the fly-in waits a second";
  ASSERT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(kFlyIn); }, 90));
  Seconds(2);
  EXPECT_DOUBLE_EQ(Gold() - gold, 400) << "paid once";
}

TEST_F(ResultScreensTest, AVideoLeftEarlyPaysNothingAndContinuingFliesInThePaidAmounts) {
  MakeRewardedVideoReady();
  const double gold = Gold();
  GameWonScreen* screen = Won(100, 2);
  ASSERT_NE(screen, nullptr);
  Seconds(1.2);
  Tap(*Part(*screen, "lower/claimBtn"));
  ASSERT_TRUE(SheetUp());
  // One second is too short to earn the reward, where the claim above stays for six.
  SheetSeconds(1);
  CloseSheet();
  EXPECT_DOUBLE_EQ(Gold(), gold);
  EXPECT_TRUE(Part(*screen, "lower/claimBtn")->ActiveSelf());
  Tap(*Part(*screen, "lower/continueBtn"));
  // Either open or still loading will do, since the screen may need time to arrive.
  EXPECT_FALSE(Ui().IsScreenClosed(kFlyIn) && !Ui().IsLoading(kFlyIn));
  ASSERT_TRUE(RunUntil([&] { return Ui().GetScreen<RewardReceivedView>(kFlyIn) != nullptr; }, 30));
  EXPECT_DOUBLE_EQ(Gold(), gold) << "continuing pays nothing more";
}

TEST_F(ResultScreensTest, TheRatingPromptOpensOnceFromTheThirdStage) {
  GameWonScreen* screen = Won(10, 0);
  Seconds(1.2);
  EXPECT_TRUE(Ui().IsScreenClosed(kReview)) << "stage 2 is too early";
  screen->Close();
  stage.StageId = 3;
  screen = Won(10, 0);
  Seconds(1.2);
  EXPECT_FALSE(Ui().IsScreenClosed(kReview));
  // This saved key is what must keep the prompt closed at stage 4.
  EXPECT_TRUE(Resolve<SaveSystem>().HasKey(GameWonScreen::UIReviewFlagKey));
  Ui().GetScreen<ReviewScreen>(kReview)->Close();
  screen->Close();
  stage.StageId = 4;
  Won(10, 0);
  Seconds(1.2);
  EXPECT_TRUE(Ui().IsScreenClosed(kReview));
}

TEST_F(ResultScreensTest, EachScreenShowsTheVideoOfItsPhase) {
  GameWonScreen* won = Won(10, 1);
  // A won battle shows the last of the three phases.
  EXPECT_EQ(Part(*won, "upper/cgQuorath/quorathView")->GetComponent<QuorathView>()->VideoId(), 23);
  won->Close();
  quorath.QuorathType = 1;
  won = Won(10, 1);
  // With QuorathType 1 the same phase gives its next video instead.
  EXPECT_EQ(Part(*won, "upper/cgQuorath/quorathView")->GetComponent<QuorathView>()->VideoId(), 123);
  won->Close();
  auto* lost = Show<GameLoseScreen>(kLost, UITier::TierA, GameLoseScreenData{&stage, 0.5f, 40, 1});
  ASSERT_NE(lost, nullptr);
  // The loss shows the second phase, and its own video 22 rather than 122, although QuorathType is
  // still 1.
  EXPECT_EQ(Part(*lost, "upper/cgQuorath/quorathView")->GetComponent<QuorathView>()->VideoId(), 22);
}

}  // namespace
}  // namespace stelvane
