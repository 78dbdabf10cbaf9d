/*
 * Checks how events, ad revenue, purchases and attribution answers travel from AnalysisSystem
 * through its adapters to fake platform services. A test resolves the system and calls Initialize,
 * which hands callbacks to the fakes, then sends events or fires those callbacks and reads what
 * the fakes stored. Initialize has to come first wherever a stored callback is fired, as the fakes
 * hold none until then. A campaign user shows up as a DeferredDeepLinkReceivedSignal on the bus
 * and, for attribution answers, as a UserTypeUpdate event too.
 */
#include <gtest/gtest.h>

#include "fakes.hpp"
#include "framework/user/user_system.hpp"
#include "framework/user/user_type.hpp"
#include "platform/store_service.hpp"
#include "services/analytics/analysis_system.hpp"
#include "services/analytics/apps_flyer_analysis_sdk.hpp"
#include "services/analytics/apps_flyer_deep_link_handler.hpp"
#include "services/analytics/apps_flyer_device_attribution_callback_handler.hpp"
#include "services/analytics/custom_singular_device_attribution_callback_handler.hpp"
#include "services/analytics/deep_link_handler.hpp"
#include "services/analytics/dynamic_prop.hpp"
#include "services/analytics/firebase_analysis_sdk.hpp"
#include "services/analytics/singular_analysis_sdk.hpp"
#include "services/analytics/thinking_data_analysis_sdk.hpp"
#include "services_fixture.hpp"

namespace stelvane {
namespace {

/// The three adapters as the game binds them, over services that keep what they hear.
class AnalyticsAdaptersTest : public ServicesFixture {
 protected:
  AnalyticsAdaptersTest() {
    container.BindInstance<platform::Analytics>(&analytics);
    container.BindInstance<platform::EventLog>(&eventLog);
    container.BindInstance<platform::Attribution>(&attribution);
    container.Bind<DynamicProp>();
    container.Bind<CustomSingularDeviceAttributionCallbackHandler>();
    container.Bind<DeepLinkHandler>();
    container.BindListMember<BaseAnalysisSDK, ThinkingDataAnalysisSDK>();
    container.BindListMember<BaseAnalysisSDK, FirebaseAnalysisSDK>();
    container.BindListMember<BaseAnalysisSDK, SingularAnalysisSDK>();
    container.BindListMember<AnalyticsEvents, AnalysisSystem>().Construct(&AnalysisSystem::Construct);
    // Seeds the id before a test initializes the system, so the login and the UID property can be
    // compared with a known value.
    Save().SaveString(UserSystem::UserIdKey, "0123456789abcdef0123456789abcdef");
  }
  AnalysisSystem& System() { return *container.Resolve<AnalysisSystem>(); }
  void Attributed(const nlohmann::json& answer) { attribution.device(answer); }
  std::vector<std::string> Tracked() const {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : analytics.tracked) names.push_back(name);
    return names;
  }

  FakeAnalytics analytics;
  FakeEventLog eventLog;
  FakeAttribution attribution;
};

// The services are set up at once, yet IsInitialized stays false until the event log's dependency
// check is answered. A bad answer also ends the wait: it is logged as an error and does not hold
// up the system.
TEST_F(AnalyticsAdaptersTest, StartingSetsUpEachServiceAndWaitsForTheDependencyCheck) {
  System().Initialize();
  EXPECT_FALSE(System().IsInitialized());
  EXPECT_EQ(analytics.login, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(analytics.superProperties, (nlohmann::json{{"ta_local_region", "FR"}, {"ta_cluster_region", "US"}}));
  EXPECT_EQ(analytics.autoTrack, 243u);
  // FakeAnalytics returns this id from DistinctId, so the match shows the tracker's id reaching
  // the attribution service.
  EXPECT_EQ(attribution.customUserId, "device-7");
  EXPECT_EQ(attribution.globals.at("app_version"), STELVANE_VERSION);
  ASSERT_TRUE(attribution.started);
  EXPECT_EQ(attribution.started->trackingAuthorizationWaitSeconds, 300);

  eventLog.check(platform::DependencyStatus::UnavailableMissing);
  EXPECT_TRUE(System().IsInitialized());
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
}

// LevelStart reaches the tracker alone, ad_impression both services. The dependency check is left
// unanswered here, so forwarding to the event log does not wait for it.
TEST_F(AnalyticsAdaptersTest, EachServiceHearsItsOwnEvents) {
  System().Initialize();
  System().OnEvent("LevelStart", {{"bossid", 1}});
  System().OnEvent("ad_impression", {{"value", 0.5f}, {"ad_unit_name", "unit"}, {"count", 7}});
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"LevelStart", "ad_impression"}));
  ASSERT_EQ(eventLog.logged.size(), 1u);
  const auto& [name, parameters] = eventLog.logged[0];
  EXPECT_EQ(name, "ad_impression");
  // Indexed by name so the checks hold in whatever order the parameters arrive. std::get throws on
  // another alternative, so the lookups also check the chosen type: double for the float, int64
  // for the integer.
  std::map<std::string, platform::EventParameter> byName;
  for (const auto& parameter : parameters) byName[parameter.name] = parameter;
  EXPECT_EQ(std::get<double>(byName["value"].value), 0.5);
  EXPECT_EQ(std::get<std::string>(byName["ad_unit_name"].value), "unit");
  EXPECT_EQ(std::get<std::int64_t>(byName["count"].value), 7);
}

// The null value keeps the whole event out of the event log and logs one error, while the tracker
// still receives the event: a failing adapter does not stop the others.
TEST_F(AnalyticsAdaptersTest, AMissingParameterFailsOnlyTheEventLog) {
  System().Initialize();
  System().OnEvent("Total_Ads_Revenue_001", {{"value", nullptr}, {"currency", "USD"}});
  EXPECT_TRUE(eventLog.logged.empty());
  EXPECT_EQ(Tracked(), std::vector<std::string>{"Total_Ads_Revenue_001"});
  EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(AnalyticsAdaptersTest, AttributionTakesAdRevenueOnlyOnceStartedAndEveryPurchase) {
  AdRevenueAnalysisInfo revenue{"AppLovin", "unit", "REWARDED", "HouseAds", 0.01, "USD", "FR"};
  System().OnAdRevenueEvent(revenue);
  platform::StoreProduct product;
  product.storeId = "gems_small";
  product.transactionId = "T1";
  System().OnPurchased(product);
  // The fake records revenue whether or not it was started, so an empty list means the report was
  // held back before it got there. The purchase sent at the same stage did go through.
  EXPECT_TRUE(attribution.revenue.empty());
  EXPECT_EQ(attribution.purchases.size(), 1u);
  System().Initialize();
  System().OnAdRevenueEvent(revenue);
  ASSERT_EQ(attribution.revenue.size(), 1u);
  EXPECT_EQ(attribution.revenue[0].adPlatform, "AppLovin");
  EXPECT_EQ(attribution.revenue[0].networkName, "HouseAds");
  EXPECT_EQ(attribution.revenue[0].adUnitId, "unit");
}

TEST_F(AnalyticsAdaptersTest, DynamicPropertiesFollowTheUserAndReuseOneDictionary) {
  System().Initialize();
  DynamicProp& prop = *container.Resolve<DynamicProp>();
  const nlohmann::json* first = &prop.GetDynamicSuperProperties();
  EXPECT_EQ(analytics.dynamic(), (nlohmann::json{{"DeeplinkId", 0}, {"UID", "0123456789abcdef0123456789abcdef"}}));
  container.Resolve<UserSystem>()->SetUserType(UserType::UserB);
  EXPECT_EQ(&prop.GetDynamicSuperProperties(), first);
  // Read through the pointer taken before the user type changed: the same object now says 1 where
  // it said 0. The key must already exist, since operator[] on a const json cannot insert it.
  EXPECT_EQ((*first)["DeeplinkId"], 1);
}

TEST_F(AnalyticsAdaptersTest, AttributionAnswersAreReportedAndAPaidSourceMakesACampaignUser) {
  System().Initialize();
  auto& links = Record<DeferredDeepLinkReceivedSignal>();
  // One answer and what it should lead to. The id doubles as the number of signals expected: 0 for
  // an organic user, 1 for a campaign user.
  struct Case {
    nlohmann::json answer;
    std::string channel;
    std::string status;
    int id;
  };
  // The status is the network name without its outer spaces. An empty name, or one containing
  // "organic" in any letter case, gives channel "none" and id 0; "Inorganically" counts because
  // the match is on a substring. " Meadow Ads " is a paid source, so its trimmed name becomes the
  // channel and the id is 1.
  const std::vector<Case> cases{
      {{{"network", "  OrGaNic "}}, "none", "OrGaNic", 0},
      {{{"network", "Inorganically"}}, "none", "Inorganically", 0},
      {{{"network", ""}}, "none", "", 0},
      {{{"network", " Meadow Ads "}}, "Meadow Ads", "Meadow Ads", 1},
  };
  for (const Case& item : cases) {
    analytics.tracked.clear();
    // Signals pile up over the loop, so a case is judged by the growth since this count.
    const std::size_t signalsBefore = links.size();
    Attributed(item.answer);
    ASSERT_EQ(analytics.tracked.size(), 1u) << item.answer;
    EXPECT_EQ(analytics.tracked[0].first, "UserTypeUpdate");
    EXPECT_EQ(
        analytics.tracked[0].second,
        (nlohmann::json{{"deeplinkchannel", item.channel}, {"deeplinkstatus", item.status}, {"deeplinkid", item.id}}));
    EXPECT_EQ(links.size() - signalsBefore, static_cast<std::size_t>(item.id));
  }
  analytics.tracked.clear();
  // A missing or null network reports nothing, unlike the empty string above, which still sends an
  // event.
  Attributed({{"campaign", "x"}});
  Attributed({{"network", nullptr}});
  EXPECT_TRUE(analytics.tracked.empty());
}

TEST_F(AnalyticsAdaptersTest, OnlyThisGamesLinksMakeACampaignUser) {
  System().Initialize();
  auto& links = Record<DeferredDeepLinkReceivedSignal>();
  // Scheme and host must both match, ignoring letter case, while path and query make no difference
  // here. "vqs:quorath-stelvane" fails because without the two slashes it has no host part.
  const std::vector<std::pair<std::string, bool>> cases{
      {"vqs://quorath-stelvane/stage/3?x=1", true},
      {"vqs://quorath-stelvane", true},
      {"VQS://Quorath-Stelvane/a", true},
      {"vqs://quorath-other/stage", false},
      {"https://quorath-stelvane/stage", false},
      {"vqs:quorath-stelvane", false},
      {"not a link", false},
      {"", false},
  };
  for (const auto& [link, accepted] : cases) {
    const std::size_t before = links.size();
    platform::LinkParameters parameters;
    parameters.deeplink = link;
    attribution.links(parameters);
    EXPECT_EQ(links.size() - before, accepted ? 1u : 0u) << link;
  }
  EXPECT_TRUE(analytics.tracked.empty());
}

/// The second attribution path, bound in place of the first.
class SecondAttributionPathTest : public ServicesFixture {
 protected:
  // RecordingAdapter sits in the same adapter list as the adapter under test, so it hears what
  // AnalysisSystem sends out and the events can be read without a tracking adapter.
  SecondAttributionPathTest() {
    container.BindInstance<platform::Analytics>(&analytics);
    container.BindInstance<platform::Attribution>(&attribution);
    container.Bind<AppsFlyerDeepLinkHandler>();
    container.Bind<AppsFlyerDeviceAttributionCallbackHandler>();
    container.BindListMember<BaseAnalysisSDK, RecordingAdapter>();
    container.BindListMember<BaseAnalysisSDK, AppsFlyerAnalysisSDK>();
    container.Bind<AnalysisSystem>().Construct(&AnalysisSystem::Construct);
  }

  FakeAnalytics analytics;
  FakeAttribution attribution;
};

// Four answers go in and two events come out, one for the first paid answer and one for the
// organic answer. The same paid answer sent again after the organic one adds neither an event nor
// a signal.
TEST_F(SecondAttributionPathTest, ConversionDataIsReportedAndAnOrganicAnswerOnlyOnce) {
  AnalysisSystem& system = *container.Resolve<AnalysisSystem>();
  system.Initialize();
  ASSERT_TRUE(attribution.started);
  auto& campaign = Record<DeferredDeepLinkReceivedSignal>();

  attribution.device({{"af_status", "Non-organic"}, {"media_source", "Meadow Ads"}});
  attribution.device({{"af_status", "Organic"}});
  attribution.device({{"af_status", "Non-organic"}, {"media_source", "Meadow Ads"}});  // after an organic answer
  attribution.device({{"media_source", "no status"}});
  const auto& events = container.Resolve<RecordingAdapter>()->events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], (std::pair<std::string, nlohmann::json>{
                           "UserTypeUpdate",
                           {{"deeplinkchannel", "Meadow Ads"}, {"deeplinkstatus", "Non-organic"}, {"deeplinkid", 1}}}));
  EXPECT_EQ(events[1].second,
            (nlohmann::json{{"deeplinkchannel", "none"}, {"deeplinkstatus", "Organic"}, {"deeplinkid", 0}}));
  EXPECT_EQ(campaign.size(), 1u);
  EXPECT_EQ(Save().LoadInt("af_conversion_data_got", 0), 1);

  // Deep links still work after the organic answer: the first link raises the count from 1 to 2,
  // and the second, with another host, leaves it there.
  platform::LinkParameters link;
  link.deeplink = "vqs://quorath-stelvane/stage/2";
  attribution.links(link);
  link.deeplink = "vqs://elsewhere/stage/2";
  attribution.links(link);
  EXPECT_EQ(campaign.size(), 2u);
}

}  // namespace
}  // namespace stelvane
