/*
 * Checks how training income accrues, is paid and raises its badges, by driving a whole EconomyRun
 * over small level files built in the test. LevelFile makes the bytes, AddLevels stores them as
 * assets, and Ready seeds a save in one run and opens it again in a second. The save under the
 * test folder and the clock moved by AdvanceSeconds are the shared state. Rates load
 * asynchronously, so a test calls Settle before it checks a loaded rate, unless it wants the state
 * before the load ends.
 */
#include <map>

#include "battle/stage/stage_file.hpp"
#include "economy_run.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/user/privilege_type.hpp"

namespace stelvane {
namespace {

/// A training level file as the bake writes it: one record, no length.
std::string LevelFile(int level, const char* profitPerMin) {
  ConfigRecordWriter file;
  const std::int32_t two[] = {2, 4};
  const std::int32_t minions[] = {1, 2};
  // The calls carry no field names, so their order is the format: it has to match the order in
  // which ParseTrainingLevel reads. "2K" is the hit points, expected back as 2000.
  file.Int(level).String("2K").String(profitPerMin).Int(2);
  file.Float(0.1f).Float(0.5f).Float(0.8f).Float(0.35f);
  file.IntArray(two).IntArray(minions).IntArray(two).IntArray(two).Float(0.1f).IntArray(minions).IntArray(two);
  return {file.Bytes().begin(), file.Bytes().end()};
}

class TrainingTest : public EconomyTest {
 protected:
  // Level n pays n * 10 per minute, so an expected amount tells which file was used: 50 means t_5.
  // Numbering starts at 1, so t_0 never exists.
  void AddLevels(int count) {
    for (int level = 1; level <= count; ++level)
      AddAsset("t_" + std::to_string(level), LevelFile(level, std::to_string(level * 10).c_str()));
  }
  /// A run with stamina and currencies started, the best level's rate loaded.
  std::unique_ptr<EconomyRun> Ready(int maxLevel, int stamina = 30) {
    {
      // This first run exists to write the save. It ends with the block, before the second run
      // starts and reads those values as a returning player's.
      auto run = Start();
      // Level 0 leaves the key unset, which is the state of a player who has never trained.
      if (maxLevel > 0) run->Save().SaveInt("t_max_level", maxLevel);
      // The collect time is stored as text in whole seconds while the clock counts milliseconds,
      // hence the division. Storing the present moment makes the accrued time start at zero.
      run->Save().SaveString("t_collect_time", std::to_string(clock.NowMilliseconds() / 1000));
      run->Save().SaveInt("stamina_value", stamina);
      run->Frame();
    }
    auto run = Start();
    run->Get<StaminaSystem>().Initialize(30, 10, 300);
    run->Get<CurrencySystem>().Initialize(0, 0);
    run->Settle();
    // Holds for level 0 and for a best level beyond the last file too, so the tests built on Ready
    // start with the rate question settled.
    EXPECT_TRUE(run->Get<TrainingSystem>().IsBestRateReady());
    return run;
  }
  static double Gold(EconomyRun& run) { return run.Get<CurrencySystem>().Get(CurrencyType::Gold); }
};

TEST_F(TrainingTest, TheLevelFileReadsEveryField) {
  const std::string bytes = LevelFile(3, "1.5K");
  const auto level =
      StageFile::ParseTrainingLevel(std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
  const TrainingStagePhaseInfo& info = *level;
  EXPECT_EQ(info.PhaseId, 3);
  EXPECT_EQ(info.QuorathHp, 2000);
  EXPECT_EQ(info.ProfitPerMin, 1500);
  ASSERT_EQ(info.QuorathMovePos.size(), 2u);
  // The last of the four floats written, 0.35, comes back as the second position's y: the floats
  // are read as x, y pairs.
  EXPECT_EQ(info.QuorathMovePos[1].y, 0.35f);
  EXPECT_EQ(info.MaxQuorathMoveInterval, 4);
  EXPECT_EQ(info.SpawnIntervalMin, 2.0f);
  EXPECT_EQ(info.MaxMinionsPerWave, 4);
  EXPECT_EQ(info.WaveHpPercentage, 0.1f);
  EXPECT_EQ(info.DropItemWeights, (std::vector<std::int32_t>{2, 4}));
  // A record cut to nothing, cut inside its early fields or missing its last byte must throw; a
  // partly filled level must never be returned.
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() - 1}) {
    EXPECT_THROW(StageFile::ParseTrainingLevel(std::span(reinterpret_cast<const std::byte*>(bytes.data()), cut)),
                 ConfigReadError);
  }
}

TEST_F(TrainingTest, CollectPaysTheBestLevelsRateUpToTheCap) {
  AddLevels(5);
  // At 50 per minute, 600 s is 10 minutes and pays 500. 36000 s is capped at 28800 s, so 480
  // minutes pay 24000; with the privilege the cap is 86400 s and 30 hours pay 72000. A clock set
  // back pays nothing.
  const struct {
    std::int64_t away;
    bool vip;
    double gold;
  } cases[] = {
      {600, false, 500}, {36000, false, 50.0 * 28800 / 60}, {30 * 3600, true, 50.0 * 86400 / 60}, {-600, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    // Gold, privilege and collect time would otherwise carry over from the previous case through
    // the save.
    std::filesystem::remove_all(folder.Path() / "data");
    auto run = Ready(5);
    if (c.vip) run->Get<PrivilegeSystem>().AddPrivilege(PrivilegeType::UpgradeTrainingProfitMaxTime);
    // The battle screen loaded a lower level's rate last; the income is still the best level's.
    run->Get<TrainingSystem>().LoadProfitPerHour(2, nullptr);
    run->Settle();
    // ProfitPerMin follows the last level loaded, here 2, while Collect below still pays level 5's
    // 50 per minute.
    EXPECT_EQ(run->Get<TrainingSystem>().ProfitPerMin, 20);
    AdvanceSeconds(c.away);
    EXPECT_GE(run->Get<TrainingSystem>().GetTrainingCollectTimeDuration(), 0);
    EXPECT_EQ(run->Get<TrainingSystem>().Collect(), c.gold);
    EXPECT_EQ(Gold(*run), c.gold);
    EXPECT_EQ(run->Get<TrainingSystem>().GetTrainingCollectTimeDuration(), 0);
    // Undoes the case's time shift, so the next case starts from the same moment.
    AdvanceSeconds(-c.away);
  }
}

TEST_F(TrainingTest, ABestLevelBeyondTheLastFileIsPaidAtTheHighestFile) {
  AddLevels(7);
  auto run = Ready(40);
  // Level 40 has no file, so the rate falls back to t_7, the highest one present: 7 * 10 = 70.
  EXPECT_EQ(run->Get<TrainingSystem>().BestProfitPerMin(), 70);
  double shown = -1;
  run->Get<TrainingSystem>().LoadProfitPerHour(40, [&](double profit) { shown = profit; });
  run->Settle();
  EXPECT_EQ(shown, 70) << "the training result waited for a file that does not exist";
  // Falling back is a normal outcome and must not be reported as an error.
  EXPECT_TRUE(run->errors.empty());
}

TEST_F(TrainingTest, WithNoLevelFileAtAllTheProfitAnswersZero) {
  auto run = Start();
  // -1 cannot be a real answer, so it tells a callback that never ran from one that answered 0.
  double shown = -1;
  run->Get<TrainingSystem>().LoadProfitPerHour(3, [&](double profit) { shown = profit; });
  run->Settle();
  EXPECT_EQ(shown, 0);
  shown = -1;
  run->Get<TrainingSystem>().LoadProfitPerHour(0, [&](double profit) { shown = profit; });
  EXPECT_EQ(shown, 0) << "level 0 answers at once";
}

TEST_F(TrainingTest, CollectingBeforeTheRateIsKnownKeepsTheClock) {
  AddLevels(2);
  auto run = Ready(2);
  // Written straight to the save, past EndTraining, so the best level changes while the loaded
  // rate is still level 2's.
  run->Save().SaveInt("t_max_level", 3);  // a new best whose rate is not loaded
  AdvanceSeconds(600);
  EXPECT_EQ(run->Get<TrainingSystem>().Collect(), 0);
  EXPECT_EQ(run->Get<TrainingSystem>().GetTrainingCollectTimeDuration(), 600) << "the accrued time was thrown away";
  // The refusal comes before any stamina is spent, which the unchanged 30 below confirms.
  EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::NeedTraining);
  EXPECT_EQ(run->Get<StaminaSystem>().StaminaPoint(), 30);
  run->Settle();
  // Level 3 has no file and is paid at level 2's rate: 20 per minute for the 10 minutes kept is
  // 200.
  EXPECT_EQ(run->Get<TrainingSystem>().Collect(), 200);
}

TEST_F(TrainingTest, QuickCollectChecksInOrderAndPaysOnlyWhenAllPass) {
  AddLevels(3);
  {
    auto run = Ready(0);
    EXPECT_EQ(run->Get<TrainingSystem>().Collect(), 0);
    EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::NeedTraining);
    EXPECT_EQ(run->Get<StaminaSystem>().StaminaPoint(), 30);
    EXPECT_FALSE(run->Save().HasKey("t_collect_time") &&
                 run->Get<TrainingSystem>().GetTrainingCollectTimeDuration() > 0);
  }
  std::filesystem::remove_all(folder.Path() / "data");
  // Two uses take 30 of the 44 stamina points, 15 each, and leave 14, one short of a third use.
  auto run = Ready(3, 44);
  int heard = 0;
  engine::SlotTable slots;
  // The subscription is tied to this owner. It is declared after the slot table so that it is
  // destroyed before it.
  engine::Lifetime owner(slots);
  run->bus->Subscribe<TrainingProfitQuickCollectedSignal>(owner.GetHandle(), [&](const auto&) { ++heard; });
  EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::None);
  EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::None);
  // Each use pays 480 minutes at level 3's rate: 30 * 480 = 14400, twice.
  EXPECT_EQ(Gold(*run), 2 * 30 * 480);
  // The 14 points left would not pay for this use either, so this answer shows that the daily
  // limit is checked before stamina.
  EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::DailyLimit);
  EXPECT_EQ(run->Get<StaminaSystem>().StaminaPoint(), 14);
  // The privilege lifts the limit that refused the last call, which lets the stamina check be
  // reached.
  run->Get<PrivilegeSystem>().AddPrivilege(PrivilegeType::QuickProfit);
  EXPECT_EQ(run->Get<TrainingSystem>().QuickCollect(), ErrorResult::NoEnoughStamina);
  EXPECT_EQ(run->Get<FlagSystem>().GetFlagCount(DailyFlagScene::TrainingQuickCollect, 0), 2) << "a refused use counted";
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(Gold(*run), 2 * 30 * 480);
  EXPECT_EQ(run->Get<TrainingSystem>().GetTrainingCollectTimeDuration(), 0) << "the normal income keeps its clock";
}

TEST_F(TrainingTest, EndTrainingRaisesTheBestAndStartsTheClockOnce) {
  AddLevels(5);
  auto run = Start();
  TrainingSystem& training = run->Get<TrainingSystem>();
  EXPECT_TRUE(training.CheckIsFirstTraining());
  EXPECT_FALSE(training.CheckIsFirstTraining());
  // A negative level is clamped to 0 and counts as no training, so the income clock does not
  // start.
  training.EndTraining(-2);
  EXPECT_EQ(training.CurrentLevel, 0);
  EXPECT_FALSE(run->Save().HasKey("t_collect_time"));
  training.EndTraining(3);
  EXPECT_EQ(training.GetTrainingMaxLevel(), 3);
  const std::string started = run->Save().LoadString("t_collect_time");
  EXPECT_EQ(started, "1700000000");
  AdvanceSeconds(100);
  // A higher result and then a lower one: the current level follows the last call while the best
  // stays at 5. Neither restarts the clock, or the 100 s already accrued would be lost.
  training.EndTraining(5);
  training.EndTraining(4);
  EXPECT_EQ(training.CurrentLevel, 4);
  EXPECT_EQ(training.GetTrainingMaxLevel(), 5);
  EXPECT_EQ(run->Save().LoadString("t_collect_time"), started);
  run->Settle();
  EXPECT_EQ(training.BestProfitPerMin(), 50);
}

TEST_F(TrainingTest, ThePreloadAnswersNoneAfterTheLastLevel) {
  AddLevels(2);
  auto run = Start();
  std::map<int, int> answers;  // current level: the next level's phase id, 0 for none
  for (int current : {1, 2}) {
    // The callback may run as late as Settle, after the loop variable is gone, so it copies
    // current and refers only to the map outside the loop.
    run->Get<TrainingSystem>().PreloadNextTrainingLevelInfo(
        current, [&answers, current](std::shared_ptr<const TrainingStagePhaseInfo> info) {
          answers[current] = info ? info->PhaseId : 0;
        });
  }
  run->Settle();
  // Comparing the whole map also fails if a callback never ran, which a lone 0 for level 2 could
  // not show.
  EXPECT_EQ(answers, (std::map<int, int>{{1, 2}, {2, 0}}));
}

TEST_F(TrainingTest, TheBadgesOfTrainingFollowTheStageAndTheCap) {
  AddLevels(1);
  auto run = Ready(1);
  RedPointSystem& badges = run->Get<RedPointSystem>();
  // Stage 10 is one short: the unlock badge comes at 11, and it is evaluated when a win is
  // signalled, not when the save changes.
  run->Save().SaveInt("stage_current_1", 10);
  run->bus->Fire(StageWonSignal{nullptr, false});
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::TrainingUnlock, 0), 0);
  run->Save().SaveInt("stage_current_1", 11);
  run->bus->Fire(StageWonSignal{nullptr, false});
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::TrainingUnlock, 0), 1);
  badges.ClearRedPoint(RedPointType::TrainingUnlock, 0);
  run->bus->Fire(StageWonSignal{nullptr, false});
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::TrainingUnlock, 0), 0) << "raised once a run";

  run->Get<TrainingSystem>().CheckProfit();
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::TrainingProfitOverLimit, 0), 0);
  // Exactly the cap without the privilege, so reaching the limit is enough to raise the badge.
  AdvanceSeconds(28800);
  run->Get<TrainingSystem>().CheckProfit();
  // Read at the entrance, which shows that the over-limit state is visible there as well.
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::MainTrainingEntrance, 0), 1);
  run->Get<TrainingSystem>().Collect();
  EXPECT_EQ(badges.GetRedPointCount(RedPointType::TrainingProfitOverLimit, 0), 0);
}

}  // namespace
}  // namespace stelvane
