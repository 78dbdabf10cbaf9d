/*
 * Checks when an interstitial may be shown, by stepping a manual clock and reading the state the
 * conditions report. Time since the start or the last ad, a short hold after a rewarded video and
 * the number of games played decide together. The mark of the first ad is kept in the save, while
 * the cooldown is counted within one run.
 */
#include <gtest/gtest.h>

#include "services/ads/interstitial_ad_display_conditions.hpp"
#include "services_fixture.hpp"

namespace stelvane {
namespace {

using State = InterstitialAdDisplayConditions::InterstitialAdConditionState;

class AdPacingTest : public ServicesFixture {
 protected:
  // Objects made in one test share its clock and save, so a second call stands for a later run on
  // the same device.
  InterstitialAdDisplayConditions Make(int before, int between, int games = 2) {
    return InterstitialAdDisplayConditions(*container.Resolve<TimeUtils>(), Save(), before, between, games);
  }
  void Wait(double seconds) { clock.Advance(static_cast<std::int64_t>(seconds * 1000)); }
};

TEST_F(AdPacingTest, FirstInterstitialWaitsForItsDelayOnAFreshDevice) {
  auto pacing = Make(30, 60);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::RewardedVideoWasPlayedRecently);  // the first 5 s
  Wait(5);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::FirstInterstitialTooEarly);
  Wait(24);
  EXPECT_FALSE(pacing.AreConditionsMet());
  // This is second 30 of 30: the delay is met on reaching it, not on passing it.
  Wait(1);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::FirstInterstitialReadyToShow);
  EXPECT_TRUE(pacing.AreConditionsMet());
  EXPECT_EQ(pacing.GetCurrentStateToString(), "FirstInterstitialReadyToShow - 30s/30s");
}

TEST_F(AdPacingTest, ADismissalRestartsTheCooldownAndIsRemembered) {
  auto pacing = Make(10, 10);
  Wait(10);
  pacing.InterstitialDisplayed();
  EXPECT_TRUE(Save().HasKey("Interstitial.FirstAppLaunch"));
  // The stored value is itself 0, so the default of -1 is needed to see that something was
  // written.
  EXPECT_EQ(Save().LoadInt("Interstitial.FirstAppLaunch", -1), 0);
  Wait(9);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::InterstitialTooEarlyAndNotEnoughGamesPlayed);
  Wait(1);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::InterstitialReadyToShow);

  // A later run knows the device has seen an ad, and counts from its own start.
  auto nextRun = Make(10, 10);
  EXPECT_TRUE(nextRun.FirstInterstitialDisplayed());
  // Six seconds is past the starting hold but short of the 10 s cooldown, so the state reported is
  // the cooldown's.
  Wait(6);
  EXPECT_EQ(nextRun.GetCurrentConditionState(), State::InterstitialTooEarlyAndNotEnoughGamesPlayed);
}

TEST_F(AdPacingTest, ARewardedVideoHoldsInterstitialsBackAndCountsAsADismissal) {
  auto pacing = Make(0, 4);
  Wait(100);
  pacing.RewardedVideoDisplayed(false);
  pacing.InterstitialDisplayed();
  // Three seconds is inside both the video's hold and the 4 s cooldown; the state shows that the
  // hold is checked first.
  Wait(3);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::RewardedVideoWasPlayedRecently);
  // At six seconds both have run out.
  Wait(3);
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::InterstitialReadyToShow);
}

TEST_F(AdPacingTest, EnoughGamesLetAnInterstitialThroughBeforeTheCooldown) {
  auto pacing = Make(0, 100, 2);
  // Gets past the hold at the start of a run, which would otherwise hide the states under test.
  Wait(6);
  pacing.InterstitialDisplayed();
  Wait(6);
  pacing.GamePlayed();
  EXPECT_EQ(pacing.GetCurrentStateToString(), "InterstitialTooEarlyAndNotEnoughGamesPlayed - 6s/100s - 1/2");
  // The second game meets the limit of 2 with 6 of the 100 seconds gone, so games alone can open
  // the way.
  pacing.GamePlayed();
  EXPECT_EQ(pacing.GetCurrentConditionState(), State::EnoughGamesWerePlayed);
  EXPECT_TRUE(pacing.AreConditionsMet());
  EXPECT_EQ(pacing.ToString(), "Ads conditions set to: 0/100/2");
}

}  // namespace
}  // namespace stelvane
