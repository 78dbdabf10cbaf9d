/*
 * Drives LocalAds through starting, loading, showing and closing an ad, and compares the
 * listener's events in order. Time passes only through the seconds given to Update, so the tests
 * step it by hand to either side of each delay. A shown ad opens a sheet on the shared stack; the
 * fixture watches and taps it, and the closing events come when the stack delivers its answers.
 */
#include "platform/local/local_ads.hpp"

#include <gtest/gtest.h>

#include "platform/local/ad_sheet.hpp"
#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

// Turns each callback into a short line with the unit id, so that one vector comparison checks
// kind, unit and order together. The full info is kept only for revenue, whose fields are checked
// one by one.
struct Heard : AdListener {
  void OnSdkInitialized(const AdSdkConfiguration& configuration) override {
    said.push_back("initialized " + configuration.countryCode);
  }
  void OnAdLoaded(const AdInfo& info) override { said.push_back("loaded " + info.unitId); }
  void OnAdLoadFailed(const std::string& unitId, const AdError& error) override {
    said.push_back("load failed " + unitId + " " + std::to_string(error.code));
  }
  void OnAdDisplayFailed(const AdInfo& info, const AdError&) override {
    said.push_back("display failed " + info.unitId);
  }
  void OnAdDisplayed(const AdInfo& info) override { said.push_back("displayed " + info.unitId); }
  void OnAdHidden(const AdInfo& info) override { said.push_back("hidden " + info.unitId); }
  void OnAdRevenuePaid(const AdInfo& info) override {
    said.push_back("revenue " + info.unitId);
    paid.push_back(info);
  }
  void OnAdReceivedReward(const AdInfo& info, const AdReward&) override { said.push_back("reward " + info.unitId); }
  std::vector<std::string> said;
  std::vector<AdInfo> paid;
};

class LocalAdsTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    LocalAdsOptions options;
    options.countryCode = "FR";
    // The connection is read through a callback, so a test can flip online in the middle of a run.
    ads = std::make_unique<LocalAds>(log, sheets, options, [this] { return online; });
    ads->SetListener(&heard);
  }

  // Starting takes more than 0.2 s and at most 0.6 s of updates. The events heard so far are
  // cleared, so tests compare only what follows.
  void Started() {
    ads->Start("key");
    ads->Update(0.2);
    EXPECT_FALSE(ads->IsStarted());
    ads->Update(0.4);
    ASSERT_TRUE(ads->IsStarted());
    heard.said.clear();
  }

  /// Loads and shows an ad of the unit, up to its sheet.
  void ShowLoaded(AdFormat format, const std::string& unit) {
    ads->Load(format, unit);
    // Loading takes longer than 0.5 s and is done by 1.1 s in total.
    ads->Update(0.5);
    EXPECT_FALSE(ads->IsReady(format, unit));
    ads->Update(0.6);
    ASSERT_TRUE(ads->IsReady(format, unit));
    ads->Show(format, unit, "home");
    ASSERT_TRUE(sheets.Active());
    // Showing uses the ad up: the unit needs a new load before it is ready again.
    EXPECT_FALSE(ads->IsReady(format, unit));
  }

  /// The sheet closed; its events come once the game runs again.
  void Closed() {
    ASSERT_FALSE(sheets.Active());
    sheets.DeliverAnswers();
  }

  bool online = true;
  Heard heard;
  std::unique_ptr<LocalAds> ads;
};

TEST_F(LocalAdsTest, StartsAMomentLaterWithTheDevicesCountry) {
  // A load before the start fails with -1, but like the start itself it is reported at an update
  // and not inside the call.
  ads->Load(AdFormat::Interstitial, "early");
  ads->Start("key");
  EXPECT_TRUE(heard.said.empty());
  ads->Update(1);
  EXPECT_EQ(heard.said, (std::vector<std::string>{"load failed early -1", "initialized FR"}));
  // A second load of a unit that is loading changes nothing.
  ads->Load(AdFormat::Interstitial, "int");
  ads->Load(AdFormat::Interstitial, "int");
  ads->Update(1.1);
  EXPECT_EQ(heard.said.back(), "loaded int");
  // Two startup events and one load make 3; a second load event for the same unit would make 4.
  EXPECT_EQ(heard.said.size(), 3u);
}

TEST_F(LocalAdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  Started();
  ShowLoaded(AdFormat::Rewarded, "rv");
  // Closed after 2 s the ad earns revenue but no reward; after 5.1 s the reward comes as well,
  // ahead of the hidden event.
  Watch(2);
  Tap(AdSheet::kClose);
  Closed();
  EXPECT_EQ(heard.said, (std::vector<std::string>{"loaded rv", "displayed rv", "revenue rv", "hidden rv"}));
  // The game is paused once as the sheet opens and resumed once as it closes.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  heard.said.clear();
  ShowLoaded(AdFormat::Rewarded, "rv");
  Watch(5.1);
  Tap(AdSheet::kClose);
  Closed();
  EXPECT_EQ(heard.said,
            (std::vector<std::string>{"loaded rv", "displayed rv", "revenue rv", "reward rv", "hidden rv"}));
  ASSERT_FALSE(heard.paid.empty());
  const AdInfo& paid = heard.paid.back();
  EXPECT_EQ(paid.formatName, "REWARDED");
  EXPECT_EQ(paid.network, "HouseAds");
  EXPECT_EQ(paid.placement, "home");
  EXPECT_GT(paid.revenue, 0);
}

TEST_F(LocalAdsTest, AnInterstitialCanBeClosedAtOnce) {
  Started();
  ShowLoaded(AdFormat::Interstitial, "int");
  // No watching is needed first: the close button works from the first moment.
  Tap(AdSheet::kClose);
  Closed();
  EXPECT_EQ(heard.said, (std::vector<std::string>{"loaded int", "displayed int", "revenue int", "hidden int"}));
  EXPECT_EQ(heard.paid.back().formatName, "INTER");
}

TEST_F(LocalAdsTest, NoFillFailedDisplaysAndNoNetworkAreReported) {
  Started();
  ads->SetFill(AdFill::None);
  ads->Load(AdFormat::Rewarded, "rv");
  ads->Update(1.1);
  EXPECT_EQ(heard.said.back(), "load failed rv 204");
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "rv"));

  online = false;
  ads->SetFill(AdFill::Ready);
  ads->Load(AdFormat::Rewarded, "rv");
  ads->Update(1.1);
  EXPECT_EQ(heard.said.back(), "load failed rv -1009");

  online = true;
  ads->Show(AdFormat::Rewarded, "rv");  // nothing loaded
  // A failed display is also held back until an update; zero seconds are enough to release it.
  ads->Update(0);
  EXPECT_EQ(heard.said.back(), "display failed rv");

  ads->Load(AdFormat::Rewarded, "rv");
  ads->Update(1.1);
  // Switched after the load, so the failure comes from showing. No sheet opens, and the loaded ad
  // is lost all the same.
  ads->SetFill(AdFill::Fail);
  ads->Show(AdFormat::Rewarded, "rv");
  EXPECT_FALSE(sheets.Active());
  ads->Update(0);
  EXPECT_EQ(heard.said.back(), "display failed rv");
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "rv"));
}

}  // namespace
}  // namespace stelvane::platform
