/*
 * Plays a player's day of tasks against small tables: the draw, the counting of events, the claim,
 * the reset at local midnight and the opening stage. A test writes its task table first and then
 * calls Open, which starts a run and initializes currency, rewards and daily tasks in that order.
 * Events are fired on the run's bus, and results are read from the task list, the saved keys and
 * the red points. Saved values live in the fixture's folder, so a second Open on the same folder
 * continues the same player.
 */
#include "economy_run.hpp"

namespace stelvane {
namespace {

ConfigRecordWriter Task(int id, DailyTaskType type, int group, int target) {
  ConfigRecordWriter row;
  row.Int(id).Int(static_cast<int>(type)).Int(group).Int(target);
  return row;
}

// Amounts are text with a suffix: the claim test reads "1.5K" back as 1500. The third task's
// reward is a plain integer.
ConfigRecordWriter GoldRow(int id, const char* task1, const char* task2, int task3) {
  ConfigRecordWriter row;
  row.Int(id).String("100").String(task1).String(task2).Int(task3);
  return row;
}

class DailyTaskTest : public EconomyTest {
 protected:
  // A POSIX zone string counts hours west of UTC, so local time is UTC-3. The fixture clock starts
  // at 1700000000, which is 22:13:20 UTC and 19:13:20 here. The two gold rows differ so that a
  // test can tell which stage's row was paid.
  DailyTaskTest() : zone("WEST+3") {
    AddAsset("GoldStageConfig", PackTable({GoldRow(1, "1K", "2K", 5), GoldRow(2, "1.5K", "3K", 6)}));
  }
  void Tasks(const std::vector<ConfigRecordWriter>& rows) { AddAsset("DailyTaskConfig", PackTable(rows)); }
  std::unique_ptr<EconomyRun> Open() {
    auto run = Start();
    // Written only when absent, so a reopened run keeps the stage an earlier run saved.
    if (!run->Save().HasKey("stage_current_1")) run->Save().SaveInt("stage_current_1", 1);
    // Starting from zero rather than the setting's 500 gold makes the balance equal to what the
    // tasks paid.
    run->Get<CurrencySystem>().Initialize(0, 0);
    EXPECT_TRUE(run->Await(run->Get<RewardSystem>().Initialize()));
    run->Get<DailyTaskSystem>().Initialize();
    // Initialize returns before its table has been answered; the list can be read only after these
    // frames.
    run->Settle();
    return run;
  }
  static std::vector<int> Ids(EconomyRun& run) {
    std::vector<int> ids;
    for (const auto& task : run.Get<DailyTaskSystem>().GetTaskList()) ids.push_back(task->Id);
    return ids;
  }
  static void Kill(EconomyRun& run, int times) {
    for (int i = 0; i < times; ++i) run.bus->Fire(MinionKilledSignal{{}, {}});
  }

  TimeZone zone;
};

TEST_F(DailyTaskTest, OneTaskADrawnFromEachGroupAndOnlyTheFirstOfAKindCounts) {
  // Tasks 1 and 2 share a kind. Five kills fill task 1 to its target of 3, and the two left over
  // must not spill into task 2.
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 3), Task(2, DailyTaskType::KillMinions, 2, 3),
         Task(3, DailyTaskType::WatchAd, 3, 1)});
  auto run = Open();
  EXPECT_EQ(Ids(*run), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run->Save().LoadString("daily_task_list"), "[1,2,3]");
  int badgeChanges = 0;
  engine::SlotTable slots;
  engine::Lifetime owner(slots);
  run->bus->Subscribe<RedPointStageChangedSignal>(owner.GetHandle(), [&](const RedPointStageChangedSignal& s) {
    badgeChanges += s.Type == RedPointType::DailyTask1Reward;
  });
  Kill(*run, 5);
  const auto& list = run->Get<DailyTaskSystem>().GetTaskList();
  EXPECT_EQ(list[0]->Progress, 3);
  EXPECT_EQ(list[1]->Progress, 0);
  EXPECT_EQ(run->Save().LoadInt("daily_task_st_1", -1), DailyTaskSystem::WaitToClaim);
  // Five kills cross the target once, so the badge changes once.
  EXPECT_EQ(badgeChanges, 1);
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::MainDailyTaskEntrance, 0), 1);
}

TEST_F(DailyTaskTest, EveryKindOfEventCountsItsOwnTask) {
  // Targets of 9 stay out of reach, so the counts below show plain events and no capping.
  Tasks({Task(1, DailyTaskType::CollectQuickProfit, 1, 9), Task(2, DailyTaskType::CompleteNormalStage, 2, 9),
         Task(3, DailyTaskType::UpgradeMagic, 3, 9)});
  auto run = Open();
  run->bus->Fire(TrainingProfitQuickCollectedSignal{});
  run->bus->Fire(StageCompletedSignal{false, nullptr});  // a lost stage counts like a won one
  run->bus->Fire(StageCompletedSignal{true, nullptr});
  run->bus->Fire(MagicUpgradedSignal{4});
  // No task in this table watches ads, so this event must leave all three counts as they are.
  run->bus->Fire(AdRewardedSignal{});
  const auto& list = run->Get<DailyTaskSystem>().GetTaskList();
  EXPECT_EQ(list[0]->Progress, 1);
  EXPECT_EQ(list[1]->Progress, 2);
  EXPECT_EQ(list[2]->Progress, 1);
}

TEST_F(DailyTaskTest, AClaimPaysTheCurrentRowOnceAndARestartKeepsTheDay) {
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 2), Task(2, DailyTaskType::WatchAd, 2, 1),
         Task(3, DailyTaskType::WatchAd, 3, 1)});
  {
    auto run = Open();
    auto& tasks = run->Get<DailyTaskSystem>();
    DailyTaskInfo& first = *tasks.GetTaskList()[0];
    EXPECT_FALSE(tasks.Claim(first)) << "an unfinished task paid";
    Kill(*run, 2);
    // The stage is saved before the signal, which carries no stage number itself.
    run->Save().SaveInt("stage_current_1", 2);
    run->bus->Fire(StageWonSignal{nullptr, false});
    run->Settle();
    // Row 2 gives "1.5K", hence 1500; the row of stage 1 would have given 1000.
    EXPECT_EQ(tasks.GetTaskList()[0]->RewardInfo->RewardAmount, 1500) << "the reward follows the new stage's row";
    EXPECT_TRUE(tasks.Claim(first));
    EXPECT_FALSE(tasks.Claim(first)) << "a second tap paid again";
    EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gold), 1500);
    EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::DailyTask1Reward, 0), 0);
    // Tasks 2 and 3 both want an ad, and the first of them takes it.
    run->bus->Fire(AdRewardedSignal{});
    // The frame commits the claim and the ad count; destroying the run without it would lose both.
    run->Frame();
  }
  // An hour later it is 20:13:20 local, still the same day.
  AdvanceSeconds(3600);
  auto run = Open();
  const auto& list = run->Get<DailyTaskSystem>().GetTaskList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0]->HasClaimed);
  EXPECT_EQ(list[0]->Progress, 2);
  EXPECT_EQ(list[1]->Progress, 1);
  EXPECT_FALSE(run->Get<DailyTaskSystem>().Claim(*list[0]));
  EXPECT_EQ(run->Get<CurrencySystem>().Get(CurrencyType::Gold), 1500);
}

TEST_F(DailyTaskTest, TheFirstCheckAfterLocalMidnightWipesTheDay) {
  // Group 1 holds two candidates, so either 1 or 4 may be drawn, and the test compares with the
  // ids it reads back. With targets of 1, the kill and the ad finish at least one task whichever
  // is drawn, which gives the wipe a badge to clear.
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 1), Task(4, DailyTaskType::WatchAd, 1, 1),
         Task(2, DailyTaskType::WatchAd, 2, 1), Task(3, DailyTaskType::UpgradeMagic, 3, 1)});
  auto run = Open();
  // 19:13:20 local: the reset is at the coming midnight.
  EXPECT_EQ(run->Save().LoadString("daily_task_reset_time"), std::to_string(1700000000 + 4 * 3600 + 46 * 60 + 40));
  Kill(*run, 1);
  run->bus->Fire(AdRewardedSignal{});
  const std::vector<int> before = Ids(*run);
  // This lands exactly on the saved reset time. The wipe needs a time past it, so one more second
  // is added below.
  AdvanceSeconds(4 * 3600 + 46 * 60 + 40);
  run->Get<DailyTaskSystem>().CheckAndResetTasks();
  EXPECT_EQ(Ids(*run), before) << "wiped at midnight itself";
  AdvanceSeconds(1);
  run->Get<DailyTaskSystem>().CheckAndResetTasks();
  for (int id : before) {
    EXPECT_FALSE(run->Save().HasKey(DailyTaskSystem::CountKey(id)));
    EXPECT_FALSE(run->Save().HasKey(DailyTaskSystem::StateKey(id)));
  }
  EXPECT_EQ(run->Get<RedPointSystem>().GetRedPointCount(RedPointType::MainDailyTaskEntrance, 0), 0);
  ASSERT_EQ(Ids(*run).size(), 3u);
  for (const auto& task : run->Get<DailyTaskSystem>().GetTaskList()) EXPECT_EQ(task->Progress, 0);
  // The next reset lies one day of 86400 seconds after the old one, not one day after the check.
  EXPECT_EQ(run->Save().LoadString("daily_task_reset_time"),
            std::to_string(1700000000 + 4 * 3600 + 46 * 60 + 40 + 86400));
}

TEST_F(DailyTaskTest, AGroupWithoutTasksAndASavedIdNoLongerInTheTableAreSkipped) {
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 1), Task(3, DailyTaskType::WatchAd, 3, 1)});
  {
    // Start is used instead of Open so that the list is on disk before the daily tasks are first
    // initialized. Id 9 is in no row and must drop out, leaving 3.
    auto run = Start();
    run->Save().SaveString("daily_task_list", "[9,3]");
    run->Frame();
  }
  {
    auto run = Open();
    EXPECT_EQ(Ids(*run), (std::vector<int>{3}));
  }
  // Without saved data a fresh draw is made. Group 2 has no rows, so two tasks come out instead of
  // three.
  std::filesystem::remove_all(folder.Path() / "data");
  auto run = Open();
  EXPECT_EQ(Ids(*run), (std::vector<int>{1, 3}));
}

TEST_F(DailyTaskTest, ARepeatedIdRefusesTheTable) {
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 1), Task(1, DailyTaskType::WatchAd, 2, 1)});
  auto run = Open();
  EXPECT_TRUE(run->Get<DailyTaskSystem>().GetTaskList().empty());
  EXPECT_EQ(run->errors.size(), 1u);
  Kill(*run, 1);  // events before a list exists are ignored
}

TEST_F(DailyTaskTest, OpensAfterStageTen) {
  Tasks({Task(1, DailyTaskType::KillMinions, 1, 1)});
  auto run = Open();
  // Stage 10 is still closed and 11 is open; the answer follows the saved stage at the time of the
  // call.
  run->Save().SaveInt("stage_current_1", 10);
  EXPECT_FALSE(run->Get<DailyTaskSystem>().HasOpened());
  run->Save().SaveInt("stage_current_1", 11);
  EXPECT_TRUE(run->Get<DailyTaskSystem>().HasOpened());
}

}  // namespace
}  // namespace stelvane
