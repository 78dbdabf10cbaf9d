/*
 * Runs the whole game host without a window, on a scratch folder, and checks how its parts are
 * wired: launch, saves, game-wide systems, pause and quit, and fatal errors. Most checks resolve a
 * system from the host's container, drive it with frames or a manual clock, and read the result
 * from the preferences or the platform services. Each test builds its own host from the shared
 * options.
 */
#include "framework/composition/game_host.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/app/app_system.hpp"
#include "framework/app/review_system.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_installer.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "framework/procedures/game_launch_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/global_config_init_procedure.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/user_system.hpp"
#include "platform/local/local_review.hpp"
#include "platform/local/local_services.hpp"

#include <gtest/gtest.h>

#include "battle/quorath/thumbnail_source.hpp"
#include "battle/stage/stage_media.hpp"

#include <stdlib.h>

namespace stelvane {
namespace {

class GameHostTest : public ::testing::Test {
 protected:
  GameHostTest() {
    // mkdtemp writes the chosen name over the X characters in place, so it needs a modifiable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-host-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    options.dataDir = folder / "player";
    options.contentDir = folder / "content";
    options.headless = true;
    // A fixed start time makes the clock's readings exact enough to compare to the millisecond.
    options.nowMilliseconds = 1'700'000'000'000;
    options.screen = {270, 480};
  }
  // Each host is local to a test body, so it has already been destroyed when its folder is
  // removed.
  ~GameHostTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  engine::Log log;
  HostOptions options;
};

TEST_F(GameHostTest, RunsTheLaunchProcedureSavesEachFrameAndRefusesASecondCopy) {
  {
    // The inner scope ends this host before the last one starts; while it lives, a second host on
    // the same data folder is refused.
    GameHost host(options, log);
    auto* machine = host.GetContainer().Resolve<GameProcedureSystem>();
    EXPECT_NE(dynamic_cast<GameLaunchProcedure*>(machine->Current()), nullptr);
    host.GetPreferences().SetInt("stamina_value", 25);
    host.Frame();
    EXPECT_FALSE(host.GetPreferences().HasPending()) << "the frame commits what it wrote";
    // One frame moves the manual clock on by 17 milliseconds.
    EXPECT_EQ(host.GetManualWallClock()->NowMilliseconds(), 1'700'000'000'017);
    try {
      GameHost second(options, log);
      // FAIL returns from the test, so the code below runs only when the constructor threw.
      FAIL() << "a second copy on the same saves started";
    } catch (const HostError& error) {
      EXPECT_EQ(error.ExitCode(), 1);
    }
    host.Screenshot(folder / "shot.png");
    EXPECT_TRUE(std::filesystem::file_size(folder / "shot.png") > 0);
  }
  GameHost again(options, log);
  // A new host reads the value back, which shows that it was written to disk and not just held in
  // memory.
  EXPECT_EQ(again.GetPreferences().GetInt("stamina_value"), 25);
}

TEST_F(GameHostTest, StartsTheGameWideSystemsAndPassesThePauseOnToThem) {
  GameHost host(options, log);
  engine::Container& container = host.GetContainer();
  // The assertion stops at the first missing group and names it.
  for (const char* group : {"BGM", "BattleSound", "UISound"}) {
    ASSERT_NE(container.Resolve<AudioSystem>()->FindGroup(group), nullptr) << group;
  }
  EXPECT_EQ(container.Resolve<UserSystem>()->Id().size(), 32u) << "the user system's start ran";
  EXPECT_NE(container.Resolve<GlobalSetting>(), nullptr);
  // What the battle asks of the picture and video catalogues has someone to answer it.
  EXPECT_NE(container.TryResolve<StageMedia>(), nullptr);
  EXPECT_NE(container.TryResolve<ThumbnailSource>(), nullptr);
  EXPECT_TRUE(container.Resolve<HapticSystem>()->IsVibrationEnabled());
  EXPECT_FALSE(container.Resolve<PrivilegeSystem>()->HasPrivilege(PrivilegeType::None));
  ASSERT_NE(container.Resolve<GameProcedureSystem>()->GetProcedure<GlobalConfigInitProcedure>(), nullptr);

  // The pause and quit calls are made directly on the installer in the scene, which hands them on
  // to the systems.
  auto* installer = host.GetScene().Find("GameRoot")->GetComponent<GameInstaller>();
  // Starts the count of online time. No frame runs until the last check of it, so only the
  // explicit advances of the clock are counted.
  container.Resolve<AppSystem>()->TryToTrackOnlineState();
  host.GetManualWallClock()->Advance(90'000);
  installer->OnApplicationPause(true);
  // The pause stores the time so far: 90,000 milliseconds are 90 seconds.
  EXPECT_EQ(container.Resolve<SaveSystem>()->LoadInt("app_online_time"), 90);
  installer->OnApplicationPause(false);
  host.GetManualWallClock()->Advance(10'000);
  installer->OnApplicationQuit();
  // Quitting adds the 10 seconds since the resume to the stored 90, so the total is 100.
  EXPECT_EQ(container.Resolve<SaveSystem>()->LoadInt("app_online_time"), 100);

  // The platform's services are the ones the systems use.
  EXPECT_TRUE(container.Resolve<AppSystem>()->NetworkReachable());
  container.Resolve<ReviewSystem>()->Review();
  // The review is launched some frames after it is asked for. The loop stops at the first launch,
  // and the limit of 120 frames keeps a failure from hanging the test.
  for (int i = 0; i < 120 && host.GetServices().Review().Launches() == 0; ++i) host.Frame(false);
  EXPECT_EQ(host.GetServices().Review().Launches(), 1);
}

TEST_F(GameHostTest, AGlobalConfigThatCannotBeReadEndsTheRunWithAMessage) {
  GameHost host(options, log);
  bool completed = false;
  // The fixture writes no GlobalConfig into the content folder, so this load cannot succeed.
  host.GetContainer().Resolve<GlobalConfigInitProcedure>()->LoadCommonConfig([&] { completed = true; });
  try {
    // The failure surfaces as a HostError thrown out of Frame, on whichever frame the load gives
    // up. If 600 frames pass without one, the test fails.
    for (int i = 0; i < 600; ++i) host.Frame(false);
    FAIL() << "the run went on without its global numbers";
  } catch (const HostError& error) {
    EXPECT_EQ(error.ExitCode(), 1);
    EXPECT_NE(std::string(error.what()).find("GlobalConfig"), std::string::npos) << error.what();
  }
  // The completion callback must stay silent, or the launch would carry on without the config.
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace stelvane
