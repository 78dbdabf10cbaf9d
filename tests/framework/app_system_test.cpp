/*
 * Drives the app system through launches, frames, pauses and quits, and checks the online time it
 * saves and the marks it reports. Two clocks feed it: a wall clock in milliseconds and a frame
 * clock, which move together during play, while time in the background moves the wall clock alone.
 * Totals and flags pass through the save system, so a test can prepare an earlier run before
 * launching and read the outcome afterwards. Accounting starts with TryToTrackOnlineState, which
 * has to follow Initialize.
 */
#include "framework/app/app_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "framework/app/analytics_events.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework_fixture.hpp"
#include "platform/device.hpp"

namespace stelvane {
namespace {

constexpr std::int64_t kLaunch = 1'700'000'000;

// Keeps event names in the order they arrive, so a test can compare the whole sequence. The names
// are copied into strings, as a view need not outlive the call.
class RecordingAnalytics final : public AnalyticsEvents {
 public:
  void OnEvent(std::string_view name, const nlohmann::json& parameters) override {
    events.emplace_back(name);
    EXPECT_TRUE(parameters.empty());
  }
  void UserSetOnce(std::string_view key, const nlohmann::json& value) override {
    properties.emplace_back(std::string(key) + "=" + value.dump());
  }
  std::vector<std::string> events;
  std::vector<std::string> properties;
};

class AppSystemTest : public FrameworkFixture {
 protected:
  AppSystemTest() {
    container.Bind<SaveSystem>();
    container.Bind<TimeUtils>();
    container.BindInstance(&frameClock);
    // Bound under the interface type, so that whoever asks for AnalyticsEvents gets the recorder.
    container.BindInstance<AnalyticsEvents>(&analytics);
    At(kLaunch);
  }
  void At(std::int64_t seconds) { clock.Set(seconds * 1000); }
  /// Starts a run as the game does: the initialise hook, then the launch procedure arms the tracking.
  std::unique_ptr<AppSystem> Launch() {
    auto app = container.Instantiate<AppSystem>();
    app->Initialize();
    app->TryToTrackOnlineState();
    return app;
  }
  /// `seconds` of open time in frames of a tenth of a second (the longest frame), the wall clock moving
  /// with them.
  void Play(AppSystem& app, int seconds) {
    // Ten frames make a second: 100 ms on the wall clock and 0.1 s on the frame clock. Both move
    // before Tick, so the tick sees the new time.
    for (int i = 0; i < seconds * 10; ++i) {
      clock.Advance(100);
      frameClock.BeginFrame(0.1);
      app.Tick();
    }
  }
  SaveSystem& Save() { return *container.Resolve<SaveSystem>(); }

  engine::FrameClock frameClock;
  RecordingAnalytics analytics;
};

TEST_F(AppSystemTest, AFreshInstallReportsEachMarkOnceAsTheOpenTimePassesIt) {
  auto app = Launch();
  Play(*app, 1799);
  EXPECT_TRUE(analytics.events.empty());
  // 1799 + 6 = 1805 s, which leaves room for a periodic check to fall after the mark. The later
  // steps reach 2395 s, still short of 2400, and then 2405 s.
  Play(*app, 6);  // the next check after 1800 s
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Online30m"});
  EXPECT_EQ(Save().LoadInt("flag_online_30m"), 1);
  Play(*app, 590);
  EXPECT_EQ(analytics.events.size(), 1u) << "nothing new before 2400 s";
  Play(*app, 10);
  EXPECT_EQ(analytics.events.back(), "Online40m");
}

TEST_F(AppSystemTest, ASavedTotalPastAnHourReportsEveryMarkInOrderThenStops) {
  // 3700 s is past the last mark at 3600 s, so all four are due from the start.
  Save().SaveInt("app_online_time", 3700);
  auto app = Launch();
  Play(*app, 1);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"Online30m", "Online40m", "Online50m", "Online60m"}));
  EXPECT_TRUE(app->IsTracking());
  Play(*app, 5);
  EXPECT_FALSE(app->IsTracking()) << "the check after the last mark ends tracking";
  EXPECT_EQ(analytics.events.size(), 4u);
}

TEST_F(AppSystemTest, TimeInTheBackgroundCountsAtTheNextCheckAndFlush) {
  auto app = Launch();
  Play(*app, 1500);
  app->OnApplicationPause(true);
  EXPECT_EQ(Save().LoadInt("app_online_time"), 1500);
  // No frame runs in the background, so these 600 s can be learnt from the wall clock alone. The
  // total becomes 2100 s, and the check during the next 5 s finds the 1800 s mark passed but not
  // the one at 2400 s.
  At(kLaunch + 1500 + 600);
  app->OnApplicationPause(false);
  EXPECT_TRUE(analytics.events.empty()) << "the return checks only the saved 1500 s";
  Play(*app, 5);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Online30m"});
  app->OnApplicationQuit();
  EXPECT_EQ(Save().LoadInt("app_online_time"), 1500 + 600 + 5);
}

TEST_F(AppSystemTest, AfterTheLastMarkOnlyTheTotalGrowsAndNothingCountsBeforeTheLaunchArmsIt) {
  // The last mark's flag is enough to turn tracking off at launch, although the three earlier
  // flags are not set.
  Save().SaveInt("flag_online_60m", 1);
  auto early = container.Instantiate<AppSystem>();
  early->Initialize();
  early->OnApplicationPause(true);
  early->OnApplicationQuit();
  // HasKey tells a total that was never written from a written zero.
  EXPECT_FALSE(Save().HasKey("app_online_time")) << "a pause before the launch arms the accounting does nothing";

  auto app = Launch();
  EXPECT_FALSE(app->IsTracking());
  Play(*app, 4000);
  EXPECT_TRUE(analytics.events.empty());
  app->OnApplicationQuit();
  EXPECT_EQ(Save().LoadInt("app_online_time"), 4000);
}

TEST_F(AppSystemTest, TheSavedTotalStopsAtTheLargestStoredValueInsteadOfWrappingRound) {
  // The stored maximum is just 647 above this total, and the clock then jumps 10,000 s. No frame
  // runs, so the quit itself has to add the time and clamp the sum.
  Save().SaveInt("app_online_time", 2'147'483'000);
  auto app = Launch();
  At(kLaunch + 10'000);
  app->OnApplicationQuit();
  EXPECT_EQ(Save().LoadInt("app_online_time"), 2'147'483'647);
}

TEST_F(AppSystemTest, TheNetworkIsReachableUnlessTheDeviceSaysOtherwise) {
  struct Network final : platform::Device {
    platform::DeviceLocale Locale() const override { return {}; }
    bool NetworkReachable() override { return reachable; }
    bool OpenUrl(const std::string&) override { return false; }
    bool reachable = false;
  } network;
  EXPECT_TRUE(container.Instantiate<AppSystem>()->NetworkReachable()) << "no report of the device";
  // A child container adds the device for this app and leaves the fixture's container as it was.
  engine::Container scope(log, &container);
  scope.BindInstance<platform::Device>(&network);
  auto app = scope.Instantiate<AppSystem>();
  EXPECT_FALSE(app->NetworkReachable());
  // Changed after the app was made, so an answer remembered from the first call would fail here.
  network.reachable = true;
  EXPECT_TRUE(app->NetworkReachable());
}

}  // namespace
}  // namespace stelvane
