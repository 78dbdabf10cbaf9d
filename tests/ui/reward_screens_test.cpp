#include <gtest/gtest.h>

#include <filesystem>

#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/asset_state.hpp"
#include "progression/economy_types.hpp"
#include "progression/sign_in_system.hpp"
#include "services/media/video_info.hpp"
#include "ui/download/downloading_screen.hpp"
#include "ui/reward/reward_getter_screen.hpp"
#include "ui/reward/reward_panel.hpp"
#include "ui/reward/sign_in_screen.hpp"
#include "ui/ui_host_fixture.hpp"

namespace stelvane {
namespace {

class RewardScreensTest : public UiHostFixture {
 protected:
  void SetUp() override {
    AddTemplate(std::string(SignInScreen::PreviewAddress), "components: {}\n");
    // Far enough for the sign-in to be open, and past the upgrade tutorial, whose pointer would dim the screens.
    beforeStart = [](GameHost& game) {
      game.GetPreferences().SetInt("stage_current_1", 4);
      game.GetPreferences().SetInt("tutorial_done_1", 1);
    };
    Start();
    ASSERT_TRUE(UntilHome());
    errors.clear();
  }
  /// The log's errors but those about boss videos, which this build's content does not have yet.
  std::vector<std::string> OtherErrors() const {
    std::vector<std::string> other;
    for (const std::string& error : errors) {
      if (error.find(".mp4") == std::string::npos) other.push_back(error);
    }
    return other;
  }
  bool IsOpen(std::string_view id) const { return !Ui().IsScreenClosed(id); }
  std::size_t Previews() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < GetScene().RootCount(); ++i) count += GetScene().Root(i)->Name() == "MagicShow";
    return count;
  }
};

// The overlay scales the rewards in on the panel of their count, then a tap tells the counters the balances,
// gems first, and runs the caller's action.
TEST_F(RewardScreensTest, TheRewardOverlayShowsItsPanelThenTellsTheBalancesAndItsCaller) {
  std::vector<std::string> heard;
  Resolve<engine::SignalBus>().Subscribe<CurrencyValueChangedSignal>(
      host->GetScene().Find("UIRoot")->GetHandle(), [&](const CurrencyValueChangedSignal& signal) {
        heard.push_back(signal.Type == CurrencyType::Gem ? "gem" : "gold");
      });
  Ui().ShowScreen(RewardGetterScreen::ScreenName, UITier::TierC,
                  RewardGetterScreenData{{{RewardType::Gold, 1500}, {RewardType::Gem, 20}, {RewardType::Magic, 6}},
                                         {},
                                         [&] { heard.push_back("closed"); }});
  ASSERT_TRUE(RunUntil([&] { return IsOpen(RewardGetterScreen::ScreenName); }, 10));
  auto* overlay = Ui().GetScreen<RewardGetterScreen>(RewardGetterScreen::ScreenName);
  engine::GameObject& root = overlay->GetGameObject();
  EXPECT_TRUE(root.Find("panel3")->ActiveSelf());
  EXPECT_FALSE(root.Find("panel2")->ActiveSelf());
  EXPECT_FALSE(overlay->IsReady()) << "not while the rewards scale in";
  Seconds(0.9);
  EXPECT_TRUE(overlay->IsReady());
  EXPECT_EQ(root.Find("panel3/item1/amount")->GetComponent<engine::Label>()->Text(), "1.5K");
  EXPECT_FALSE(root.Find("panel3/item3/amount")->ActiveSelf()) << "a spell shows no amount";
  overlay->Close();
  overlay->Close();
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"gem", "gold", "closed"}));
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

// A claim grants the day and hands over to the overlay, whose closing runs the claim's action; the dialog's own
// close action does not run. The spell preview lives only while the dialog shows, and one that arrives after
// the dialog has gone is thrown away.
TEST_F(RewardScreensTest, TheSignInDialogClaimsOnceAndKeepsItsPreviewOnlyWhileShown) {
  int claimed = 0;
  int closed = 0;
  Resolve<SignInSystem>().CheckSignIn();
  Ui().ShowScreen(SignInScreen::ScreenName, UITier::TierB, SignInScreenData{[&] { ++claimed; }, [&] { ++closed; }});
  ASSERT_TRUE(RunUntil([&] { return IsOpen(SignInScreen::ScreenName); }, 10));
  auto* dialog = Ui().GetScreen<SignInScreen>(SignInScreen::ScreenName);
  ASSERT_TRUE(RunUntil([&] { return dialog->Preview() != nullptr; }, 10));
  EXPECT_EQ(Previews(), 1u);

  dialog->Claim();
  dialog->Claim();
  EXPECT_TRUE(Resolve<SignInSystem>().HasClaimedReward());
  ASSERT_TRUE(RunUntil([&] { return IsOpen(RewardGetterScreen::ScreenName); }, 10));
  Frames(2);
  EXPECT_EQ(Previews(), 0u) << "the preview goes with the dialog";
  Seconds(0.9);
  Ui().GetScreen<RewardGetterScreen>(RewardGetterScreen::ScreenName)->Close();
  Frames(2);
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(closed, 0);

  // Shown and closed again before its preview can arrive: nothing is left behind.
  Ui().ShowScreen(SignInScreen::ScreenName, UITier::TierB, SignInScreenData{});
  ASSERT_TRUE(IsOpen(SignInScreen::ScreenName)) << "kept by the manager, so shown at once";
  EXPECT_TRUE(dialog->GetGameObject().Find("dialog/claimed")->ActiveSelf()) << "today's gift is taken";
  dialog->Close();
  Frames(5);
  EXPECT_EQ(Previews(), 0u);
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

// The bar is the product of the listed videos' progress. The screen finishes once, when every listed video is
// loaded, whether a signal says so or the videos are simply found loaded; a success of another video does not.
TEST_F(RewardScreensTest, TheDownloadingScreenShowsTheProductAndFinishesOnce) {
  auto first = std::make_shared<VideoInfo>();
  first->VideoId = 1;
  first->State = AssetState::Loading;
  first->Progress = 0.5f;
  auto second = std::make_shared<VideoInfo>();
  second->VideoId = 2;
  second->State = AssetState::Loaded;
  second->Progress = 1;
  int finished = 0;
  int closed = 0;
  Ui().ShowScreen(DownloadingScreen::ScreenName, UITier::TierB,
                  DownloadingScreenData{{first, second}, [&] { ++closed; }, [&] { ++finished; }});
  ASSERT_TRUE(RunUntil([&] { return IsOpen(DownloadingScreen::ScreenName); }, 10));
  Frames(1);
  auto* screen = Ui().GetScreen<DownloadingScreen>(DownloadingScreen::ScreenName);
  EXPECT_FLOAT_EQ(screen->GetGameObject().Find("dialog/bar")->GetComponent<engine::Slider>()->Value(), 0.5f);
  EXPECT_EQ(screen->GetGameObject().Find("dialog/bar/percent")->GetComponent<engine::Label>()->Text(), "50.00 %");

  auto& bus = Resolve<engine::SignalBus>();
  bus.Fire(VideoDownloadCompletedSignal{7, true, ""});
  Frames(2);
  EXPECT_EQ(finished, 0) << "another video's success changes nothing";
  EXPECT_TRUE(IsOpen(DownloadingScreen::ScreenName));

  first->State = AssetState::Loaded;
  first->Progress = 1;
  Frames(2);
  bus.Fire(VideoDownloadCompletedSignal{1, true, ""});
  Frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsOpen(DownloadingScreen::ScreenName));
}

// Each screen drawn as the player sees it, written to build/launch/ to be looked at: no caption overflows its box.
TEST_F(RewardScreensTest, DrawsTheRewardSignInAndDownloadScreens) {
  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "launch";
  std::filesystem::create_directories(shots);
  auto video = std::make_shared<VideoInfo>();
  video->State = AssetState::Loading;
  video->Progress = 0.62f;
  struct Shot {
    const char* name;
    std::string_view screen;
    UITier tier;
    ScreenData data;
  };
  Resolve<SignInSystem>().CheckSignIn();
  const Shot shotList[] = {
      {"sign_in", SignInScreen::ScreenName, UITier::TierB, SignInScreenData{}},
      {"reward", RewardGetterScreen::ScreenName, UITier::TierC,
       RewardGetterScreenData{{{RewardType::Gold, 5000}, {RewardType::Gem, 20}}, {}, {}}},
      {"downloading", DownloadingScreen::ScreenName, UITier::TierB, DownloadingScreenData{{video}, {}, {}}},
      {"download_failed", DownloadingScreen::FailedScreenName, UITier::TierB, DownloadedFailedScreenData{}},
  };
  for (const Shot& shot : shotList) {
    SCOPED_TRACE(shot.name);
    Ui().ShowScreen(shot.screen, shot.tier, shot.data);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(shot.screen); }, 20));
    Frames(72, true);
    host->Screenshot(shots / (std::string(shot.name) + ".png"));
    std::vector<engine::Label*> labels;
    Ui().GetScreen<UIScreen>(shot.screen)->GetGameObject().GetComponentsInChildren(labels);
    for (engine::Label* label : labels) EXPECT_FALSE(label->Overflow()) << label->GetGameObject().Path();
    if (shot.screen == RewardGetterScreen::ScreenName) {
      Ui().GetScreen<UIScreen>(shot.screen)->Close();
      Frames(2);
    }
  }
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

}  // namespace
}  // namespace stelvane
