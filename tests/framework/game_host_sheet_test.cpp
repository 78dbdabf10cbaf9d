/*
 * Checks that the game stands still while a platform sheet covers it, using an interstitial from
 * the local ads. The host's frames go on and serve the sheet's input, but the game's frame clock
 * stops. The listener's answer is held back until the first game frame after the sheet closes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "framework/composition/game_host.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/sheet_stack.hpp"

namespace stelvane {
namespace {

TEST(GameHostSheetTest, TheGameRunsNoFrameUnderASheetAndHearsItsAnswersAfterResuming) {
  const auto folder = std::filesystem::temp_directory_path() / "stelvane-host-sheet";
  // The folder name is fixed, so leftovers of an earlier run are removed first.
  std::filesystem::remove_all(folder);
  engine::Log log;
  log.SetEnabled(false);
  HostOptions options;
  options.dataDir = folder;
  options.contentDir = folder / "no-content";
  options.headless = true;
  options.nowMilliseconds = 1'800'000'000'000;
  GameHost host(options, log);
  platform::LocalServices& services = host.GetServices();

  // Notes the game frame on which the ad was reported hidden; -1 means not yet. The clock must be
  // set before the listener can be called.
  struct Heard : platform::AdListener {
    void OnAdHidden(const platform::AdInfo&) override { hiddenAt = clock->Frame(); }
    const engine::FrameClock* clock = nullptr;
    std::int64_t hiddenAt = -1;
  } heard;
  heard.clock = &host.GetClock();
  platform::LocalAds& ads = services.Ads();
  ads.SetListener(&heard);
  ads.Start("key");
  for (int i = 0; i < 60; ++i) host.Frame(false);
  ads.Load(platform::AdFormat::Interstitial, "int");
  for (int i = 0; i < 90; ++i) host.Frame(false);
  ASSERT_TRUE(ads.IsReady(platform::AdFormat::Interstitial, "int"));

  ads.Show(platform::AdFormat::Interstitial, "int");
  const std::int64_t shown = host.GetClock().Frame();
  for (int i = 0; i < 30; ++i) host.Frame(false);
  EXPECT_EQ(host.GetClock().Frame(), shown);
  const auto close = services.Sheets().TappableRects().at(0).rect;
  // Presses the middle of the first tappable area. Press and release each get a host frame of
  // their own, so the sheet sees both.
  host.GetInput().Press({close.x + close.width / 2, close.y + close.height / 2});
  host.Frame(false);
  host.GetInput().Release();
  host.Frame(false);
  EXPECT_FALSE(services.Sheets().Active());
  // The sheet is gone, but no game frame has run since, so the listener has heard nothing yet.
  EXPECT_EQ(heard.hiddenAt, -1);
  host.Frame(false);
  EXPECT_EQ(host.GetClock().Frame(), shown + 1);
  EXPECT_EQ(heard.hiddenAt, shown + 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stelvane
