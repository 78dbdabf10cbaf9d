#include <gtest/gtest.h>

#include "ads_fixture.hpp"

namespace stelvane {
namespace {

class AdSdkTest : public AdsFixture {
 protected:
  void SetUp() override {
    Sdk().Initialize();
    Started();
  }
  /// Runs real time until the service is asked for one more load of `format`; the seconds that took.
  double UntilNextLoad(platform::AdFormat format, double limit = 100) {
    const std::size_t before = ads.LoadsOf(format);
    const double start = Now();
    while (ads.LoadsOf(format) == before && Now() - start < limit) Step(0.25);
    return Now() - start;
  }
  /// Lets the pacing allow an interstitial.
  void OpenPacing() {
    Sdk().UpdateInterstitialAdDisplayCondition(0, 0, 2);
    clock.Advance(6000);
  }
};

TEST_F(AdSdkTest, FailedLoadsRetryAfterGrowingRealTimeDelaysUntilOneSucceeds) {
  frameClock.SetTimeScale(0);  // the retries run on real time, so a paused game does not hold them back
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (const double delay : expected) {
    Service().OnAdLoadFailed(kInterstitial, {204, "no fill"});
    EXPECT_NEAR(UntilNextLoad(kInter), delay, 0.3);
  }
  EXPECT_EQ(Sdk().InterstitialRetryAttempt(), 7);
  Service().OnAdLoaded(Info(kInter));
  EXPECT_EQ(Sdk().InterstitialRetryAttempt(), 0);
  Service().OnAdLoadFailed(kInterstitial, {204, "no fill"});
  EXPECT_NEAR(UntilNextLoad(kInter), 2, 0.3);
  EXPECT_EQ(Sdk().RewardedRetryAttempt(), 0);  // the units count apart
}

TEST_F(AdSdkTest, AnInterstitialThatFailsToDisplayDropsItsCallback) {
  OpenPacing();
  Ready(kInter);
  int first = 0, second = 0;
  ASSERT_TRUE(Sdk().ShowInterstitialAd([&] { ++first; }));
  const std::size_t loads = ads.LoadsOf(kInter);
  Service().OnAdDisplayFailed(Info(kInter), {-23, "cannot show"});
  EXPECT_EQ(ads.LoadsOf(kInter), loads + 1);  // reloaded at once
  EXPECT_EQ(Sdk().PendingInterstitialCount(), 0u);

  ASSERT_TRUE(Sdk().ShowInterstitialAd([&] { ++second; }));
  Service().OnAdDisplayed(Info(kInter));
  Service().OnAdHidden(Info(kInter));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Sdk().DisplayConditions().GetCurrentConditionState(),
            InterstitialAdDisplayConditions::InterstitialAdConditionState::InterstitialReadyToShow);
}

TEST_F(AdSdkTest, ARewardNeverPaysForAnEarlierVideoClosedBeforeItsReward) {
  Ready(kReward);
  int first = 0, second = 0;
  ASSERT_TRUE(Sdk().ShowRewardVideoAd([&] { ++first; }));
  Service().OnAdHidden(Info(kReward));  // closed early: no reward

  ASSERT_TRUE(Sdk().ShowRewardVideoAd([&] { ++second; }));
  Service().OnAdReceivedReward(Info(kReward), {"gems", 1});
  const std::size_t loads = ads.LoadsOf(kReward);
  Service().OnAdHidden(Info(kReward));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ads.LoadsOf(kReward), loads + 1);
  // The hidden video holds interstitials back and counts as the device's first full-screen ad.
  EXPECT_EQ(Sdk().DisplayConditions().GetCurrentConditionState(),
            InterstitialAdDisplayConditions::InterstitialAdConditionState::RewardedVideoWasPlayedRecently);
  EXPECT_TRUE(Save().HasKey("Interstitial.FirstAppLaunch"));
}

TEST_F(AdSdkTest, ShowsAnswerFalseAndKeepNothingWhenNoAdIsReady) {
  OpenPacing();
  EXPECT_FALSE(Sdk().ShowInterstitialAd([] {}));
  EXPECT_FALSE(Sdk().ShowRewardVideoAd([] {}));
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_EQ(Sdk().PendingRewardCount(), 0u);
  EXPECT_THROW(Sdk().ShowRewardVideoAd(std::string(), [] {}), std::invalid_argument);
}

TEST_F(AdSdkTest, PacingRefusesAnInterstitialEvenWhenOneIsReady) {
  Ready(kInter);  // the pacing of the adapter's own making waits 60 s
  EXPECT_FALSE(Sdk().ShowInterstitialAd([] {}));
  EXPECT_TRUE(ads.shows.empty());
}

class AdSdkStartTest : public AdsFixture {};

TEST_F(AdSdkStartTest, StartSignalsComeInOrderBeforeTheAdapterCountsAsStarted) {
  std::vector<std::pair<std::string, bool>> heard;
  bus->Subscribe<CMPInitializedSignal>(
      lifetime.GetHandle(), [&](const CMPInitializedSignal&) { heard.emplace_back("cmp", Sdk().IsInitialized()); });
  bus->Subscribe<AdInitializedSignal>(
      lifetime.GetHandle(), [&](const AdInitializedSignal&) { heard.emplace_back("ad", Sdk().IsInitialized()); });
  Sdk().Initialize();
  EXPECT_EQ(ads.starts, 1);
  EXPECT_FALSE(Sdk().IsInitialized());
  Started();
  const std::vector<std::pair<std::string, bool>> expected{{"cmp", false}, {"ad", false}};
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(Sdk().IsInitialized());
  EXPECT_TRUE(ads.loads.empty());  // the first loads are the ad system's to schedule
}

}  // namespace
}  // namespace stelvane
