/*
 * Checks the daily counters kept per scene in the save store, each as a count and the time it was
 * last raised. The tests move a manual clock across local midnight and look at both what the flag
 * system answers and what it leaves stored. The two can differ, because some questions only read
 * while others also reset an old count.
 */
#include "framework/flags/flag_system.hpp"

#include <gtest/gtest.h>

#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework_fixture.hpp"

namespace stelvane {
namespace {

// 2024-03-01 12:00:00 UTC.
constexpr std::int64_t kNoon = 1709294400;

class FlagSystemTest : public FrameworkFixture {
 protected:
  // The save and time systems are bound first so that the container can supply them when it builds
  // the flag system. The SaveSystem resolved here lets the tests inspect the keys that the flags
  // write.
  FlagSystemTest() {
    container.Bind<SaveSystem>();
    container.Bind<TimeUtils>();
    flags = container.Instantiate<FlagSystem>();
    save = container.Resolve<SaveSystem>();
    At(kNoon);
  }
  // The clock counts in milliseconds, the tests in seconds.
  void At(std::int64_t seconds) { clock.Set(seconds * 1000); }

  // Pins local time to UTC, so that midnight comes twelve hours after kNoon on any machine.
  TimeZone zone{"UTC0"};
  std::unique_ptr<FlagSystem> flags;
  SaveSystem* save = nullptr;
};

TEST_F(FlagSystemTest, ANeverUsedSceneGivesTheDefaultAndCountsFromOne) {
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::FreeGems, 5), 5);
  EXPECT_FALSE(flags->HasOverFlagLimit(DailyFlagScene::FreeGems, 1));
  // The default of 5 given above was not stored, so the first add counts to 1 and not to 6.
  flags->AddFlagCount(DailyFlagScene::FreeGems, 3);
  EXPECT_EQ(save->LoadInt("common_flag_count_daily_FreeGems"), 1);
  EXPECT_EQ(save->LoadString("common_flag_time_daily_FreeGems"), std::to_string(kNoon));
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::FreeGems, 5), 1);
}

TEST_F(FlagSystemTest, CountsStopAtTheMaximumWithinADay) {
  // With a maximum of 2 the three adds give 1, 2 and again 2.
  for (int i = 0; i < 3; ++i) flags->AddFlagCount(DailyFlagScene::DailyTaskOpened, 2);
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::DailyTaskOpened, 0), 2);
  // The limit counts as reached when the count equals it: 2 against 2 is over, 2 against 3 is not.
  EXPECT_TRUE(flags->HasOverFlagLimit(DailyFlagScene::DailyTaskOpened, 2));
  EXPECT_FALSE(flags->HasOverFlagLimit(DailyFlagScene::DailyTaskOpened, 3));
  // At the maximum neither the count nor its time moves.
  At(kNoon + 60);
  flags->AddFlagCount(DailyFlagScene::DailyTaskOpened, 2);
  EXPECT_EQ(save->LoadTimeStamp("common_flag_time_daily_DailyTaskOpened"), kNoon);
}

TEST_F(FlagSystemTest, YesterdaysCountReadsAsZeroToday) {
  // A step to run after midnight and before the next add, to show that the outcome is the same
  // whichever call meets the old count first.
  struct Case {
    const char* name;
    std::function<void(FlagSystem&)> first;
  };
  // The steps pass the scene's name as text, which reaches the same counter as the enum value. The
  // count reads 0 and not the default 9 because an entry exists, though an old one.
  const Case cases[] = {
      {"add first", [](FlagSystem&) {}},
      {"asked first", [](FlagSystem& f) { EXPECT_FALSE(f.HasOverFlagLimit("TrainingQuickCollect", 2)); }},
      {"counted first", [](FlagSystem& f) { EXPECT_EQ(f.GetFlagCount("TrainingQuickCollect", 9), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so both keys are cleared before each.
    save->DeleteKey("common_flag_count_daily_TrainingQuickCollect");
    save->DeleteKey("common_flag_time_daily_TrainingQuickCollect");
    At(kNoon);
    flags->AddFlagCount(DailyFlagScene::TrainingQuickCollect, 2);
    flags->AddFlagCount(DailyFlagScene::TrainingQuickCollect, 2);
    EXPECT_TRUE(flags->HasOverFlagLimit(DailyFlagScene::TrainingQuickCollect, 2));
    At(kNoon + 12 * 3600);  // local midnight
    c.first(*flags);
    flags->AddFlagCount(DailyFlagScene::TrainingQuickCollect, 2);
    // The add starts again from zero: 1, not yesterday's 2 plus one.
    EXPECT_EQ(save->LoadInt("common_flag_count_daily_TrainingQuickCollect"), 1);
    EXPECT_EQ(save->LoadTimeStamp("common_flag_time_daily_TrainingQuickCollect"), kNoon + 12 * 3600);
  }
}

TEST_F(FlagSystemTest, AskingOnANewDayResetsTheStoredCount) {
  flags->AddFlagCount(DailyFlagScene::BattleVipDailyReward, 1);
  At(kNoon + 86400);
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::BattleVipDailyReward, 7), 0);
  EXPECT_EQ(save->LoadInt("common_flag_count_daily_BattleVipDailyReward"), 1);  // counting changes nothing
  // Unlike GetFlagCount, this call writes a zero over the old count, so the stored 1 has to be
  // checked before it.
  EXPECT_FALSE(flags->HasOverFlagLimit(DailyFlagScene::BattleVipDailyReward, 1));
  EXPECT_EQ(save->LoadInt("common_flag_count_daily_BattleVipDailyReward"), 0);
}

TEST_F(FlagSystemTest, TheDayEndsAtTheDevicesMidnight) {
  flags->AddFlagCount(DailyFlagScene::AddStaminaPointByAd, 5);  // noon UTC
  At(kNoon + 10 * 3600);                                        // 22:00 UTC
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::AddStaminaPointByAd, 0), 1);
  {
    // The sign in a TZ string is reversed, so JST-9 is nine hours ahead of UTC. The stored noon is
    // 21:00 there, on the previous local day. Leaving the block puts UTC back.
    TimeZone tokyo("JST-9");  // 07:00 the next morning there
    EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::AddStaminaPointByAd, 0), 0);
  }
  // An unreadable stored time counts as 1970.
  save->SaveString("common_flag_time_daily_AddStaminaPointByAd", "garbage");
  // The entry still exists, so the answer is 0 for an old day and not the default 4.
  EXPECT_EQ(flags->GetFlagCount(DailyFlagScene::AddStaminaPointByAd, 4), 0);
}

}  // namespace
}  // namespace stelvane
