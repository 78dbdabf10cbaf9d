/*
 * Checks when the ad system asks for its first loads and when it lets an ad be shown. Start
 * initializes it, Started lets the fake service report that it is up, and Run moves real time, so
 * the order of these calls sets each expected load time. Showing an interstitial takes a ready ad,
 * a high enough stage, an elapsed cooldown and no privilege against it, and the tests change one
 * of these at a time.
 */
#include <gtest/gtest.h>

#include "ads_fixture.hpp"

namespace stelvane {
namespace {

class AdSystemTest : public AdsFixture {
 protected:
  void SetUp() override {
    // The stage equals the unlocking level, so by default the stage is no obstacle; a test lowers
    // it to see the refusal.
    setting.UnlockInterstitialAdLevel = 3;
    SetStage(3);
  }
  void Start(int cooldown = 30) { System().Initialize(cooldown); }
  void HoldNoInterstitial() { container.Resolve<PrivilegeSystem>()->AddPrivilege(PrivilegeType::NoInterstitialAd); }
  /// Real time of each load of `format` since the start of the test.
  std::vector<double> LoadTimes(platform::AdFormat format) const {
    std::vector<double> times;
    for (const auto& call : ads.loads) {
      if (call.format == format) times.push_back(call.at);
    }
    return times;
  }
};

TEST_F(AdSystemTest, FirstLoadsFollowTheServicesStartOnRealTime) {
  frameClock.SetTimeScale(0);  // a paused battle does not hold the first loads back
  Start();
  // The service comes up at second 2. The interstitial load follows 10 s later, at 12, and the
  // rewarded one 15 s later, at 17, so both delays count from the service's start and not from
  // Start.
  Run(2);
  Started();
  Run(16);
  ASSERT_EQ(LoadTimes(kInter).size(), 1u);
  EXPECT_NEAR(LoadTimes(kInter)[0], 12, 0.15);
  ASSERT_EQ(LoadTimes(kReward).size(), 1u);
  EXPECT_NEAR(LoadTimes(kReward)[0], 17, 0.15);
}

TEST_F(AdSystemTest, ThePrivilegeHoldsTheInterstitialLoadBackUntilTheSubscriptionEnds) {
  HoldNoInterstitial();
  Start();
  Started();
  Run(20);
  EXPECT_TRUE(LoadTimes(kInter).empty());
  EXPECT_EQ(LoadTimes(kReward).size(), 1u);
  // Fired at second 20; the held load is then scheduled with the usual 10 s delay and comes at 30.
  bus->Fire(SubscriptionExpiredSignal{});
  Run(11);
  ASSERT_EQ(LoadTimes(kInter).size(), 1u);
  EXPECT_NEAR(LoadTimes(kInter)[0], 30, 0.15);
}

TEST_F(AdSystemTest, TheStoresAnswerSchedulesALoadOnlyBeforeTheServiceHasStarted) {
  Start();
  // The store answers at second 0, before the service is up, and leads to the load at 10. The
  // service's own start at second 3 leads to the one at 13.
  bus->Fire(IAPInitializeCompletedSignal{});
  Run(3);
  Started();
  // With the service already up this second answer must add nothing, or three loads would be
  // counted.
  bus->Fire(IAPInitializeCompletedSignal{});
  Run(14);
  const std::vector<double> loads = LoadTimes(kInter);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_NEAR(loads[0], 10, 0.15);
  EXPECT_NEAR(loads[1], 13, 0.15);
}

TEST_F(AdSystemTest, AnInterstitialNeedsTheStageThePacingAndNoPrivilege) {
  Start(30);
  Started();
  Ready(kInter);
  SetStage(2);
  // Outlasts the 30 s cooldown, so the stage is the one condition left to refuse the first
  // attempt.
  Run(31);
  System().ShowInterstitialAd();
  EXPECT_TRUE(ads.shows.empty()) << "below the unlocking stage";
  SetStage(3);
  System().ShowInterstitialAd();
  ASSERT_EQ(ads.shows.size(), 1u);
  EXPECT_EQ(ads.shows[0].unit, kInterstitial);

  // The saved count rises when the ad is closed.
  Service().OnAdHidden(Info(kInter));
  EXPECT_EQ(Save().LoadInt("ad_int_ad_count", 0), 1);
  // Waits out the cooldown again, so that the refusal below comes from the privilege.
  Run(31);
  HoldNoInterstitial();
  System().ShowInterstitialAd();
  EXPECT_EQ(ads.shows.size(), 1u);
}

TEST_F(AdSystemTest, TheFirstInterstitialOfAFreshDeviceWaitsTheCooldownFromTheStart) {
  Start(30);
  Started();
  Ready(kInter);
  Run(29);
  System().ShowInterstitialAd();
  EXPECT_TRUE(ads.shows.empty());
  Run(1);
  System().ShowInterstitialAd();
  EXPECT_EQ(ads.shows.size(), 1u);
}

TEST_F(AdSystemTest, FirstWatchIsTrueOnceAfterTheFirstClosedInterstitial) {
  EXPECT_FALSE(System().IsFirstWatchInterstitialAd());
  // Asking too early must not write the flag, or the one true answer would be used up before an ad
  // was seen.
  EXPECT_FALSE(Save().HasKey("ad_int_ad_first_flag"));
  Save().SaveInt("ad_int_ad_count", 2);
  EXPECT_TRUE(System().IsFirstWatchInterstitialAd());
  EXPECT_FALSE(System().IsFirstWatchInterstitialAd());
}

TEST_F(AdSystemTest, APaidOutVideoFiresTheSignalBeforeTheCallersCallback) {
  Start();
  Started();
  auto& rewarded = Record<AdRewardedSignal>();
  EXPECT_FALSE(System().ShowRewardVideoAd(nullptr));  // nothing ready

  Ready(kReward);
  // A null callback is allowed, and the reward is still announced by the signal.
  ASSERT_TRUE(System().ShowRewardVideoAd(nullptr));
  Service().OnAdReceivedReward(Info(kReward), {});
  EXPECT_EQ(rewarded.size(), 1u);

  // Notes how many signals had been heard when the callback ran: one from the first video and one
  // from this, so 2 proves that the signal came first.
  std::size_t signalsWhenCalled = 0;
  ASSERT_TRUE(System().ShowRewardVideoAd([&] { signalsWhenCalled = rewarded.size(); }));
  Service().OnAdReceivedReward(Info(kReward), {});
  EXPECT_EQ(signalsWhenCalled, 2u);
}

}  // namespace
}  // namespace stelvane
