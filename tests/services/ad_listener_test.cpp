/*
 * Checks what the ad listener reports when an ad earns money or finishes showing. Paid and
 * OnAdShowCompleted feed it callbacks, and the events come out at a recording adapter or, for user
 * counters, at the fake analytics service. Small revenues add up in the save until they reach a
 * cent, so the order and number of Paid calls in a test matter.
 */
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"

namespace stelvane {
namespace {

class AdListenerTest : public AdsFixture {
 protected:
  // Without an adapter the analysis system drops events, so the recorder has to be in place before
  // the first callback.
  void SetUp() override { container.Resolve<AnalysisSystem>()->Construct({&adapter}); }
  MaxAdListener& Listener() { return *container.Resolve<MaxAdListener>(); }
  void Paid(double revenue) {
    AdCallbackInfo info;
    info.Id = kRewarded;
    info.Type = "REWARDED";
    info.Platform = "HouseAds";
    info.Revenue = revenue;
    info.CountryCode = "FR";
    Listener().OnAdRevenuePaid(info);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : adapter.events) names.push_back(name);
    return names;
  }
  // The default of -1 tells a sum that was never saved from one that was reset to 0.
  float Cache() { return Save().LoadFloat("VovedaTroasCache", -1); }

  RecordingAdapter adapter;
};

TEST_F(AdListenerTest, RevenueBelowACentIsCarriedUntilTheSumReachesIt) {
  Paid(0.004);
  EXPECT_FLOAT_EQ(Cache(), 0.004f);
  Paid(0.004);
  EXPECT_FLOAT_EQ(Cache(), 0.008f);
  // The sum goes 0.004, 0.008, 0.012: the third payment passes 0.01, so the whole sum is reported
  // and the carry returns to 0.
  Paid(0.004);
  EXPECT_EQ(Cache(), 0.0f);
  // Each payment sends its own pair of events whatever the sum is; the total follows the pair that
  // completed it.
  const std::vector<std::string> expected{"ad_impression",         "Ad_Impression_Revenue", "ad_impression",
                                          "Ad_Impression_Revenue", "ad_impression",         "Ad_Impression_Revenue",
                                          "Total_Ads_Revenue_001"};
  EXPECT_EQ(EventNames(), expected);
  const nlohmann::json& total = adapter.events.back().second;
  // The sum is carried as a float between payments, so it is compared with a tolerance.
  EXPECT_NEAR(total["value"].get<double>(), 0.012, 1e-6);
  EXPECT_EQ(total["currency"], "USD");
  ASSERT_EQ(adapter.revenue.size(), 3u);
  EXPECT_EQ(adapter.revenue[0].MediationNetworkName, "AppLovin");
  EXPECT_EQ(adapter.revenue[0].CountryCode, "FR");
}

TEST_F(AdListenerTest, TheThresholdComparesTheFloatSumWidenedBack) {
  // 0.01 as a float is a little below a cent, so it is carried; the next float up reports.
  Paid(0.01);
  EXPECT_EQ(EventNames().back(), "Ad_Impression_Revenue");
  EXPECT_FLOAT_EQ(Cache(), 0.01f);
  // Clears the carry, so that the next payment is measured alone against the threshold.
  Save().SaveFloat("VovedaTroasCache", 0);
  Paid(static_cast<double>(std::nextafter(0.01f, 1.0f)));
  EXPECT_EQ(EventNames().back(), "Total_Ads_Revenue_001");
  EXPECT_EQ(Cache(), 0.0f);
}

TEST_F(AdListenerTest, TheImpressionCarriesTheStandardParameters) {
  Paid(0.02);
  // A payment of 0.02 also sends the total, so the impression is taken from the front of the list.
  const nlohmann::json& impression = adapter.events.front().second;
  EXPECT_EQ(impression, (nlohmann::json{{"ad_platform", "appLovin"},
                                        {"source", "HouseAds"},
                                        {"ad_format", "REWARDED"},
                                        {"ad_unit_name", kRewarded},
                                        {"value", 0.02},
                                        {"currency", "USD"}}));
  EXPECT_EQ(dictionaries.FreeCount(), 1u);  // the total reused the impression's dictionary, and gave it back
}

TEST_F(AdListenerTest, ADisplayedAdCountsByItsKind) {
  QuorathInfo quorath;
  // The stage keeps a plain pointer to this local, which therefore has to outlive the callbacks
  // below.
  quorath.QuorathId = 7;
  auto stage = std::make_shared<StageInfo>();
  stage->QuorathInfo = &quorath;
  container.Resolve<StageSystem>()->SetCurrentStageInfo(stage);

  AdCallbackInfo info;
  info.Type = "fullScreenVideo";
  Listener().OnAdShowCompleted(info);
  info.Type = "rewardVideo";
  Listener().OnAdShowCompleted(info);
  info.Type = "banner";
  Listener().OnAdShowCompleted(info);

  // Of the three kinds only the full-screen one sends an event, with the id of the current stage's
  // quorath. The full-screen and rewarded kinds each raise a user counter, and the banner leaves
  // no trace in either list.
  ASSERT_EQ(adapter.events.size(), 1u);
  EXPECT_EQ(adapter.events[0].first, "IntAdDone");
  EXPECT_EQ(adapter.events[0].second, (nlohmann::json{{"bossid", 7}}));
  ASSERT_EQ(analytics.userCalls.size(), 2u);
  EXPECT_EQ(analytics.userCalls[0].second, (nlohmann::json{{"total_intad_count", 1}}));
  EXPECT_EQ(analytics.userCalls[1].second, (nlohmann::json{{"total_rewad_count", 1}}));
}

}  // namespace
}  // namespace stelvane
