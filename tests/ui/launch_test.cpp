#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "battle/procedures/battle_procedure.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/procedures/main_procedure.hpp"
#include "framework/procedures/startup_scene.hpp"
#include "framework/resources/asset_state.hpp"
#include "progression/economy_types.hpp"
#include "progression/pack_system.hpp"
#include "progression/stamina_system.hpp"
#include "progression/tutorial_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "ui/download/downloading_screen.hpp"
#include "ui/home/main_screen.hpp"
#include "ui/reward/sign_in_screen.hpp"
#include "ui/tutorial/tutorial_screen.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_host_fixture.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {
namespace launch_test {

/// Stands in for screens that other parts of the game build: it opens and closes and nothing more.
class PlainScreen final : public UIScreen {};

}  // namespace launch_test

namespace {

using launch_test::PlainScreen;

class LaunchTest : public UiHostFixture {
 protected:
  LaunchTest() {
    beforeStart = [this](GameHost& game) {
      // The shared fixture makes every run a returning player's; these tests say which they are.
      game.GetPreferences().DeleteKey(GameStartProcedure::FirstOpenFlag);
      for (const auto& [key, value] : saved) game.GetPreferences().SetInt(key, value);
      for (const auto& [key, value] : savedText) game.GetPreferences().SetString(key, value);
    };
  }

  void StartGame() {
    Start([](engine::ComponentRegistry& registry) { registry.Register<PlainScreen>("PlainScreen"); });
  }
  /// Lays a plain screen over the address of a screen another part of the game builds.
  void StandIn(const std::string& screenId) {
    AddTemplate("UI/" + screenId + ".prefab",
                "rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\ncomponents: {PlainScreen: {}}\n");
  }

  GameProcedureSystem& Machine() const { return Resolve<GameProcedureSystem>(); }
  bool InBattle() const { return dynamic_cast<BattleProcedure*>(Machine().Current()) != nullptr; }
  MainProcedure& Home() const { return Resolve<MainProcedure>(); }
  int Stamina() const { return host->GetPreferences().GetInt("stamina_value", -1); }
  int Cost() const { return Resolve<GlobalSetting>().ConsumeSpPerLevel; }
  bool UntilBattle(int limit = 1200) {
    const bool reached = RunUntil([this] { return InBattle(); }, limit);
    if (reached && !battleBegan) battleBegan = errors.size();
    return reached;
  }
  bool IsOpen(std::string_view screenId) const { return !Ui().IsScreenClosed(screenId); }
  /// The stage's own videos and follow-ups, as the start waits for them.
  std::vector<std::shared_ptr<VideoInfo>> StageVideos() const {
    std::vector<std::shared_ptr<VideoInfo>> videos;
    for (const auto& phase : Resolve<StageSystem>().CurrentStageInfo()->StagePhaseList) {
      for (const auto id : {phase->QuorathVideo, phase->QuorathNextVideo}) {
        if (id && Resolve<VideoSystem>().GetVideo(*id)) videos.push_back(Resolve<VideoSystem>().GetVideo(*id));
      }
    }
    return videos;
  }

  /// The log's errors up to the battle (which is not this test's), but those about boss videos, which this
  /// build's content does not have yet.
  std::vector<std::string> OtherErrors() const {
    std::vector<std::string> other;
    const std::size_t end = battleBegan.value_or(errors.size());
    for (std::size_t i = 0; i < end && i < errors.size(); ++i) {
      if (errors[i].find(".mp4") == std::string::npos) other.push_back(errors[i]);
    }
    return other;
  }
  std::optional<std::size_t> battleBegan;

  std::vector<std::pair<std::string, int>> saved;
  std::vector<std::pair<std::string, std::string>> savedText;
};

TEST_F(LaunchTest, AFirstLaunchGoesStraightIntoTheFirstBattleAndPaysItOnce) {
  StartGame();
  ASSERT_TRUE(RunUntil([&] { return Resolve<StartupScene>().HasArrived(); }, 30)) << "the splash comes up";
  ASSERT_TRUE(UntilBattle()) << GameProcedureSystem::NameOf(*Machine().Current());
  EXPECT_TRUE(Resolve<StartupScene>().IsFinished()) << "the loading bar is gone when the battle begins";
  EXPECT_EQ(host->GetPreferences().GetInt(GameStartProcedure::FirstOpenFlag), 1);
  EXPECT_EQ(Stamina(), Resolve<GlobalSetting>().MaxSp - Cost());
  Frames(2);
  EXPECT_FALSE(GetScene().Find("UIRoot")->Find("StartScene")) << "nothing of the start scene is left";
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

TEST_F(LaunchTest, AReturningPlayerGoesHomeWithFullStamina) {
  saved = {{"first_open_flag", 1}};
  StartGame();
  ASSERT_TRUE(UntilHome());
  Frames(10);
  EXPECT_FALSE(InBattle());
  EXPECT_EQ(Stamina(), Resolve<GlobalSetting>().MaxSp);
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

// The first boss video is prepared at start-up only when it is on the device (the content of this build has
// none, which the first test covers); one that is there but will not play does not hold start-up either.
TEST_F(LaunchTest, StartUpGoesOnWhenTheFirstBossVideoWillNotPlay) {
  AddTemplate("v/1/101.mp4", "not a video at all");
  StartGame();
  EXPECT_TRUE(UntilBattle()) << "start-up reached its end";
  ASSERT_FALSE(errors.empty()) << "the broken video is reported";
  for (const std::string& error : errors) EXPECT_NE(error.find(".mp4"), std::string::npos) << error;
}

TEST_F(LaunchTest, AStageIsPaidOnceAndOnlyWhileHomeIsCurrent) {
  saved = {{"first_open_flag", 1}};
  StartGame();
  ASSERT_TRUE(UntilHome());
  const int full = Stamina();
  // Two taps in one frame, and the downloads' late answer on top: one start, one payment.
  Home().StartGame();
  Home().StartGame();
  Home().DoStart();
  EXPECT_EQ(Stamina(), full - Cost());
  EXPECT_TRUE(Home().IsStartGame());
  ASSERT_TRUE(UntilBattle(3));
  Home().DoStart();
  Home().StartGame();
  Home().Train();
  EXPECT_EQ(Stamina(), full - Cost()) << "home is not current: nothing is paid";
  Frames(3);
  EXPECT_TRUE(InBattle());
}

TEST_F(LaunchTest, WithoutStaminaTheTopUpOpensAndNoBattleStarts) {
  saved = {{"first_open_flag", 1}, {"stamina_value", 1}};
  StandIn("StaminaPoint/AddStaminaPointScreen");
  StartGame();
  ASSERT_TRUE(UntilHome());
  Home().StartGame();
  EXPECT_FALSE(Home().IsStartGame());
  EXPECT_TRUE(RunUntil([&] { return IsOpen(MainProcedure::AddStaminaScreenId); }, 10));
  Frames(5);
  EXPECT_FALSE(InBattle());
  EXPECT_EQ(Stamina(), 1);
}

// A start waits behind the downloading screen for the stage's videos that are not on the device yet, and
// follows once they are: here they are found in the shipped content, which tells the screen nothing.
TEST_F(LaunchTest, AStartWaitsForTheStagesVideosAndFollowsOnceTheyAreIn) {
  saved = {{"first_open_flag", 1}};
  StartGame();
  ASSERT_TRUE(UntilHome());
  auto& videos = Resolve<VideoSystem>();
  const auto listed = StageVideos();
  ASSERT_FALSE(listed.empty());
  for (const auto& video : listed) videos.SetVideoState(*video, AssetState::None);
  const int full = Stamina();
  Home().StartGame();
  EXPECT_FALSE(Home().IsStartGame()) << "nothing is paid for a start that waits";
  EXPECT_EQ(Stamina(), full);
  for (const auto& video : listed) EXPECT_TRUE(videos.IsDownloading(video->VideoId)) << video->VideoId;
  ASSERT_TRUE(UntilBattle(120));
  EXPECT_EQ(Stamina(), full - Cost()) << "paid once";
  for (const auto& video : listed) EXPECT_EQ(video->State, AssetState::Loaded);
  EXPECT_FALSE(IsOpen(DownloadingScreen::ScreenName));
}

// At stage 7 the sign-in calendar and then the spell pack follow the tutorials. Leaving home ends the routine,
// so nothing of it opens over the battle.
TEST_F(LaunchTest, PopUpsComeInOrderAndEndWithHome) {
  saved = {{"first_open_flag", 1}, {"stage_current_1", 7}, {"tutorial_done_1", 1}};
  StandIn("Pack/MagicPackScreen");
  StartGame();
  ASSERT_TRUE(UntilHome());
  ASSERT_TRUE(RunUntil([&] { return IsOpen(SignInScreen::ScreenName); }, 120));
  EXPECT_FALSE(IsOpen(MainProcedure::MagicPackScreenId)) << "one pop-up at a time";
  Ui().GetScreen<SignInScreen>(SignInScreen::ScreenName)->Close();
  ASSERT_TRUE(RunUntil([&] { return IsOpen(MainProcedure::MagicPackScreenId); }, 30));
  EXPECT_TRUE(Resolve<PackSystem>().HasNotice(Constant::MagicPackId));
  EXPECT_TRUE(Home().HasOpenSignIn());

  // A second visit: the sign-in is dealt with for this run and the pack was shown, so nothing opens; a start
  // from home then leaves the routine behind.
  Ui().GetScreen<UIScreen>(MainProcedure::MagicPackScreenId)->Close();
  Frames(2);
  Machine().ChangeProcedure<GameStartProcedure>();
  EXPECT_TRUE(Home().IsRoutineRunning());
  Home().StartGame();
  ASSERT_TRUE(UntilBattle(3));
  EXPECT_FALSE(Home().IsRoutineRunning());
  Frames(120);
  EXPECT_FALSE(IsOpen(SignInScreen::ScreenName));
  EXPECT_FALSE(IsOpen(MainProcedure::MagicPackScreenId));
  EXPECT_TRUE(OtherErrors().empty()) << OtherErrors().front();
}

// The upgrade tutorial points at the spell tab on the real home screen, and the overlay lets go of every touch
// as soon as its target is gone. A player who cannot pay for the upgrade is not led to it at all.
TEST_F(LaunchTest, TheUpgradeTutorialPointsOnlyAtWhatIsThereAndAffordable) {
  saved = {{"first_open_flag", 1}};
  StartGame();
  ASSERT_TRUE(UntilHome());
  ASSERT_TRUE(RunUntil([&] { return IsOpen(MainProcedure::TutorialScreenId); }, 300));
  auto* overlay = Ui().GetScreen<TutorialScreen>(MainProcedure::TutorialScreenId);
  ASSERT_NE(overlay, nullptr);
  Frames(1);
  EXPECT_TRUE(overlay->IsBlocking());
  auto* home = Ui().GetScreen<MainScreen>(MainProcedure::MainScreenId);
  ASSERT_TRUE(home && home->MagicTabRectTransform());
  home->MagicTabRectTransform()->GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_FALSE(overlay->IsBlocking()) << "no target, no blocking";

  host.reset();
  std::filesystem::remove_all(data.Path());
  std::filesystem::create_directories(data.Path());
  savedText = {{"currency_1", "0"}};
  StartGame();
  ASSERT_TRUE(UntilHome());
  ASSERT_TRUE(RunUntil([&] { return !Home().IsRoutineRunning(); }, 300)) << "the routine does not wait on a pointer";
  EXPECT_FALSE(IsOpen(MainProcedure::TutorialScreenId));
  EXPECT_FALSE(Resolve<TutorialSystem>().IsTutorialCompleted(TutorialType::MagicUpgrade)) << "it comes back later";
}

}  // namespace
}  // namespace stelvane
