/*
 * Tests UserSystem and PrivilegeSystem on top of the container's save, time and signal classes,
 * with analytics replaced by a recorder. Each test instantiates the system, drives it by calls or
 * bus signals, then checks its answers and often the raw save keys behind them. The fixture's
 * clock is set in milliseconds, while the saved dates are text in whole seconds.
 */
#include "framework/user/user_system.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/app/analytics_events.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework_fixture.hpp"

namespace stelvane {
namespace {

// Events and user properties go into one list, so a test compares both kinds and their order at
// once. A property is kept as key=JSON, such as get_singular_deepLink=1; event parameters are
// dropped.
class RecordingAnalytics final : public AnalyticsEvents {
 public:
  void OnEvent(std::string_view name, const nlohmann::json&) override { calls.push_back(std::string(name)); }
  void UserSetOnce(std::string_view key, const nlohmann::json& value) override {
    calls.push_back(std::string(key) + "=" + value.dump());
  }
  std::vector<std::string> calls;
};

class UserSystemTest : public FrameworkFixture {
 protected:
  UserSystemTest() {
    container.Bind<SaveSystem>();
    container.Bind<TimeUtils>();
    // Bound by address: members are constructed before the constructor body runs, so the container
    // receives pointers to live objects.
    container.BindInstance(&random);
    container.BindInstance<AnalyticsEvents>(&analytics);
    GameSignalsInstaller::InstallBindings(container);
    clock.Set(1'700'000'000'000);
  }
  SaveSystem& Save() { return *container.Resolve<SaveSystem>(); }

  engine::Random random{7};
  RecordingAnalytics analytics;
};

TEST_F(UserSystemTest, TheFirstLaunchMakesTheIdentityAndLaterOnesOnlyStampTheRun) {
  auto first = container.Instantiate<UserSystem>();
  EXPECT_EQ(first->Id(), "");
  first->Initialize();
  // 12 hex digits, the version digit 4, 3 more, a variant digit from 8 to b, then 15: a random
  // UUID of 32 digits without its dashes.
  EXPECT_TRUE(std::regex_match(first->Id(), std::regex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"))) << first->Id();
  EXPECT_EQ(Save().LoadString("u_install_version"), STELVANE_VERSION);
  EXPECT_EQ(Save().LoadString("u_first_play"), "1700000000");
  EXPECT_EQ(Save().LoadString("u_last_session_time"), "1700000000");
  // The fallback 9 differs from the expected 0, so a key that was never written fails here.
  EXPECT_EQ(Save().LoadInt("utype", 9), 0);
  EXPECT_EQ(first->GetFirstPlayDate(), 1'700'000'000);
  const std::string id = first->Id();
  // The subscription names the object by raw pointer, so it is removed while the object still
  // exists.
  container.Resolve<engine::SignalBus>()->Unsubscribe<DeferredDeepLinkReceivedSignal>(
      first.get(), &UserSystem::DeferredDeepLinkReceived);

  // One day later, 86,400 seconds on, a new instance over the same save must move only the session
  // time.
  clock.Set(1'700'086'400'000);
  auto second = container.Instantiate<UserSystem>();
  second->Initialize();
  EXPECT_EQ(second->Id(), id);
  EXPECT_EQ(Save().LoadString("u_first_play"), "1700000000");
  EXPECT_EQ(Save().LoadString("u_last_session_time"), "1700086400");
  container.Resolve<engine::SignalBus>()->Unsubscribe<DeferredDeepLinkReceivedSignal>(
      second.get(), &UserSystem::DeferredDeepLinkReceived);
}

TEST_F(UserSystemTest, TheFirstDeepLinkMakesAUserBAndIsReportedOnce) {
  auto users = container.Instantiate<UserSystem>();
  users->Initialize();
  EXPECT_EQ(users->UserType(), UserType::UserA);
  auto& bus = *container.Resolve<engine::SignalBus>();
  bus.Fire(DeferredDeepLinkReceivedSignal{});
  // The repeated signal must add nothing: the list stays at one event and one property.
  bus.Fire(DeferredDeepLinkReceivedSignal{});
  EXPECT_EQ(users->UserType(), UserType::UserB);
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"DeeplinkActive", "get_singular_deepLink=1"}));
  bus.Unsubscribe<DeferredDeepLinkReceivedSignal>(users.get(), &UserSystem::DeferredDeepLinkReceived);
}

TEST_F(UserSystemTest, AnUnreadableFirstPlayDateReadsAsZero) {
  auto users = container.Instantiate<UserSystem>();
  Save().SaveString("u_first_play", "soon");
  EXPECT_EQ(users->GetFirstPlayDate(), 0);
}

TEST_F(UserSystemTest, PrivilegesHoldOnlyWhenEveryAskedBitIsHeld) {
  auto privileges = container.Instantiate<PrivilegeSystem>();
  using P = PrivilegeType;
  struct Case {
    P asked;
    bool withResourceVip;
  };
  // With only ResourceVIP held, the combined case is refused because one of its two flags is
  // missing, while None holds as soon as something is held.
  const Case cases[] = {
      {P::NoInterstitialAd, true},    {P::QuickProfit, true}, {P::UpgradeTrainingProfitMaxTime, true},
      {P::SaveHitVideo, true},        {P::ResourceVIP, true}, {P::None, true},
      {P::AddFreeReviveCount, false}, {P::BattleVIP, false},  {P::NoInterstitialAd | P::AddFreeReviveCount, false}};
  for (const Case& c : cases) EXPECT_FALSE(privileges->HasPrivilege(c.asked)) << static_cast<int>(c.asked);
  privileges->SetPrivilege(P::ResourceVIP);
  // 135 is 128 + 4 + 2 + 1, so this one privilege is saved as several bits.
  EXPECT_EQ(Save().LoadInt("u_priv_val"), 135);
  for (const Case& c : cases)
    EXPECT_EQ(privileges->HasPrivilege(c.asked), c.withResourceVip) << static_cast<int>(c.asked);
  privileges->AddPrivilege(P::BattleVIP);
  // Adding keeps the 135 and fills in 64 + 32 + 16 + 8 = 120, which makes 255.
  EXPECT_EQ(Save().LoadInt("u_priv_val"), 255);
  // Setting replaces what was held instead of merging, so 255 drops to 0 and even None is then
  // refused.
  privileges->SetPrivilege(P::None);
  EXPECT_EQ(Save().LoadInt("u_priv_val", 9), 0);
  EXPECT_FALSE(privileges->HasPrivilege(P::None));
}

}  // namespace
}  // namespace stelvane
