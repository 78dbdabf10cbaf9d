#include "framework/composition/game_host.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/procedures/game_launch_procedure.hpp"
#include "framework/procedures/game_procedure_system.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace stelvane {
namespace {

class GameHostTest : public ::testing::Test {
 protected:
  GameHostTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-host-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    options.dataDir = folder / "player";
    options.contentDir = folder / "content";
    options.headless = true;
    options.nowMilliseconds = 1'700'000'000'000;
    options.screen = {270, 480};
  }
  ~GameHostTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  engine::Log log;
  HostOptions options;
};

TEST_F(GameHostTest, RunsTheLaunchProcedureSavesEachFrameAndRefusesASecondCopy) {
  {
    GameHost host(options, log);
    auto* machine = host.GetContainer().Resolve<GameProcedureSystem>();
    EXPECT_NE(dynamic_cast<GameLaunchProcedure*>(machine->Current()), nullptr);
    host.GetPreferences().SetInt("stamina_value", 25);
    host.Frame();
    EXPECT_FALSE(host.GetPreferences().HasPending()) << "the frame commits what it wrote";
    EXPECT_EQ(host.GetManualWallClock()->NowMilliseconds(), 1'700'000'000'017);
    try {
      GameHost second(options, log);
      FAIL() << "a second copy on the same saves started";
    } catch (const HostError& error) {
      EXPECT_EQ(error.ExitCode(), 1);
    }
    host.Screenshot(folder / "shot.png");
    EXPECT_TRUE(std::filesystem::file_size(folder / "shot.png") > 0);
  }
  GameHost again(options, log);
  EXPECT_EQ(again.GetPreferences().GetInt("stamina_value"), 25);
}

}  // namespace
}  // namespace stelvane
