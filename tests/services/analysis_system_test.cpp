/*
 * Checks how the analysis system hands events, revenue and pauses to its adapters, and how it
 * fills their parameters. Construct supplies the adapters, so tests that skip WithAdapters see the
 * system with none. Events go to the recording adapters, while user properties go to the fake
 * analytics service. Failures are counted through the log, because an adapter's error is caught
 * and not passed on to the caller.
 */
#include <gtest/gtest.h>

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "fakes.hpp"
#include "services/analytics/analysis_system.hpp"
#include "services_fixture.hpp"

namespace stelvane {
namespace {

class AnalysisSystemTest : public ServicesFixture {
 protected:
  AnalysisSystemTest() {
    container.BindInstance<platform::Analytics>(&analytics);
    container.Bind<AnalysisSystem>();
  }
  AnalysisSystem& System() { return *container.Resolve<AnalysisSystem>(); }
  // The failing adapter of the fan-out test is the first in this list, so the calls to the other
  // two show that the loop goes on after an error.
  void WithAdapters() { System().Construct({&first, &second, &third}); }
  std::size_t Errors() const { return ErrorCount(); }

  FakeAnalytics analytics;
  RecordingAdapter first{"ThinkingDataAnalysisSDK"};
  RecordingAdapter second{"FirebaseAnalysisSDK"};
  RecordingAdapter third{"SingularAnalysisSDK"};
};

TEST_F(AnalysisSystemTest, WithNoAdapterItIsStartedAndDropsEvents) {
  // With no adapter to wait for, the system counts as started without a call to Initialize.
  EXPECT_TRUE(System().IsInitialized());
  System().OnEvent("Online30m", nullptr);
  System().OnAdRevenueEvent(AdRevenueAnalysisInfo{});
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(AnalysisSystemTest, AFailingAdapterIsLoggedAndSkippedInEveryFanOut) {
  WithAdapters();
  first.failing = true;
  System().Initialize();
  // One adapter that did not start keeps the whole system uninitialized, yet events still reach
  // the others.
  EXPECT_FALSE(System().IsInitialized());
  EXPECT_EQ(second.starts, 1);
  EXPECT_EQ(third.starts, 1);

  System().OnEvent("Online30m", nullptr);
  AdRevenueAnalysisInfo revenue;
  revenue.Revenue = 0.5;
  System().OnAdRevenueEvent(revenue);
  System().OnAppPause(true);
  for (const RecordingAdapter* adapter : {&second, &third}) {
    ASSERT_EQ(adapter->events.size(), 1u);
    EXPECT_TRUE(adapter->events[0].second.is_null()) << "an event without parameters carries none";
    EXPECT_EQ(adapter->revenue.size(), 1u);
    EXPECT_EQ(adapter->pauses, std::vector<bool>{true});
  }
  // One error for each call made on the failing adapter: start, event, revenue and pause.
  EXPECT_EQ(Errors(), 4u);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - ThinkingDataAnalysisSDK - the service is down"));
}

TEST_F(AnalysisSystemTest, AnAbsentRevenueRecordReachesNoAdapter) {
  WithAdapters();
  System().OnAdRevenueEvent(std::nullopt);
  EXPECT_TRUE(first.revenue.empty());
}

TEST_F(AnalysisSystemTest, EventOperationsFillTheCatalogueParameters) {
  WithAdapters();
  QuorathInfo quorath;
  quorath.QuorathId = 3;
  StageInfo stage;
  stage.QuorathInfo = &quorath;
  System().OnNormalStageEnd(stage, 2, 3);
  System().OnPurchaseClick(stage, -1, 4.99f);
  System().OnGemGet(5, 12.9);
  System().OnGemUse(2, -3.7);
  // Gem amounts lose their fraction, 12.9 to 12 and -3.7 to -3. The price is written as 4.99f
  // because the JSON value holds the float widened to double, which differs from the double 4.99.
  const std::vector<std::pair<std::string, nlohmann::json>> expected{
      {"LevelOver", {{"bossid", 3}, {"levelphase", 2}, {"overtype", 3}}},
      {"PurchaseClick", {{"bossid", 3}, {"orderamount", 4.99f}, {"shopid", -1}}},
      {"GemGet", {{"getscene", 5}, {"getnum", 12}}},
      {"GemUse", {{"usescene", 2}, {"usenum", -3}}},
  };
  EXPECT_EQ(second.events, expected);
  EXPECT_EQ(dictionaries.FreeCount(), 1u);  // one pooled dictionary served every event
}

TEST_F(AnalysisSystemTest, GemAmountsTruncateTowardZero) {
  EXPECT_EQ(AnalysisSystem::GemAmount(12.9), 12);
  EXPECT_EQ(AnalysisSystem::GemAmount(-12.9), -12);
  // Casting a value outside the 32-bit range is undefined in C++, so such amounts have one fixed
  // answer, the smallest integer. 1e12 is finite but far above 2147483647 and gets the same.
  EXPECT_EQ(AnalysisSystem::GemAmount(std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(AnalysisSystem::GemAmount(1e12), std::numeric_limits<std::int32_t>::min());
}

TEST_F(AnalysisSystemTest, MagicLevelsAreReportedOnlyAtMultiplesOfFifty) {
  // Level 0 is a multiple of fifty too, so 0, 50 and 100 are reported and 49 and 51 are not. The
  // first argument, 4, becomes the end of the property name.
  for (const int level : {0, 49, 50, 51, 100}) System().CountMagicLevel(4, level);
  ASSERT_EQ(analytics.userCalls.size(), 3u);
  EXPECT_EQ(analytics.userCalls[0], (std::pair<std::string, nlohmann::json>{"set", {{"magic_level_count_4", 0}}}));
  EXPECT_EQ(analytics.userCalls[1].second, (nlohmann::json{{"magic_level_count_4", 50}}));
  EXPECT_EQ(analytics.userCalls[2].second, (nlohmann::json{{"magic_level_count_4", 100}}));
}

TEST_F(AnalysisSystemTest, TheFrameworksEventsAndPropertiesArriveThroughItsInterface) {
  WithAdapters();
  // Calls go through the base interface, as the framework makes them, so this also covers the
  // overrides.
  AnalyticsEvents& events = System();
  events.OnEvent("DeeplinkActive", nlohmann::json::object());
  events.UserSetOnce("get_singular_deepLink", 1);
  ASSERT_EQ(third.events.size(), 1u);
  // An empty object is treated like absent parameters and reaches the adapter as null.
  EXPECT_TRUE(third.events[0].second.is_null());
  ASSERT_EQ(analytics.userCalls.size(), 1u);
  EXPECT_EQ(analytics.userCalls[0],
            (std::pair<std::string, nlohmann::json>{"setOnce", {{"get_singular_deepLink", 1}}}));
}

}  // namespace
}  // namespace stelvane
