#include <gtest/gtest.h>

#include "battle/procedures/training_end_procedure.hpp"
#include "battle/procedures/training_procedure.hpp"
#include "battle_flow_fixture.hpp"
#include "framework/save/save_system.hpp"
#include "progression/training_system.hpp"

namespace stelvane {
namespace {

class TrainingFlow : public BattleFlowFixture {
 protected:
  TrainingProcedure& Training() { return *procedures->GetProcedure<TrainingProcedure>(); }
  TrainingSystem& System() { return *container->Resolve<TrainingSystem>(); }
  Quorath* Boss() { return container->Resolve<EnemySystem>()->GetQuorath(); }

  /// Starts a training from home and waits for live play, noting whether the boss was there when the
  /// Stelvane began to enter.
  bool Start() {
    procedures->ChangeProcedure<TrainingProcedure>();
    const int before = unit->entries;
    if (!RunUntil([&] { return unit->entries > before; })) return false;
    bossAtEntry = Boss() != nullptr;
    if (!UntilPlaying()) return false;
    // The boss cannot be hurt while it flies in to its post.
    Frames(90);
    return Boss() && Boss()->GetHealth().IsEnabled();
  }
  /// Kills the training boss and waits a little, long enough for the next level's file to arrive.
  void Kill(int settleFrames = 6) {
    Quorath* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->GetHealth().TakeDamage(boss->GetHealth().CurrentHealth());
    Frames(settleFrames);
  }
  void Die() {
    const std::size_t ends = screens.trainingEnds.size();
    unit->dead = true;
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<TrainingEndProcedure>(); }));
    ASSERT_TRUE(RunUntil([&] { return screens.trainingEnds.size() > ends; }));
  }

  bool bossAtEntry = false;
};

// The first training opens the boss's five lines before it starts, waits for its boss, climbs a level at
// each kill with that level's hit points, and records the level reached; a later one starts at once.
TEST_F(TrainingFlow, FirstTrainingClimbsAndRecordsItsLevel) {
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(bossAtEntry) << "the Stelvane entered before the training boss existed";
  ASSERT_EQ(screens.dialogs.size(), 1u);
  EXPECT_EQ(screens.dialogs[0].videoId, 101);
  EXPECT_EQ(screens.dialogs[0].dialogIds, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(screens.gamePlayShows, 1);
  EXPECT_EQ(Training().Stage()->StageType, StageType::Training);
  const double levelOneHp = play->Phase()->QuorathHp;

  Kill();
  EXPECT_EQ(Training().Level(), 2);
  EXPECT_EQ(play->Phase()->PhaseId, 2);
  EXPECT_GT(play->Phase()->QuorathHp, levelOneHp);
  EXPECT_DOUBLE_EQ(Boss()->GetHealth().CurrentHealth(), play->Phase()->QuorathHp);
  EXPECT_EQ(play->State(), GamePlayState::GameStarted);
  EXPECT_EQ(screens.trainingLevels, (std::vector<std::int32_t>{2}));

  Die();
  EXPECT_EQ(System().GetTrainingMaxLevel(), 2);
  EXPECT_EQ(screens.trainingEnds[0].currentLevel, 2);
  EXPECT_EQ(screens.trainingEnds[0].latestMaxLevel, 0);
  double levelTwoProfit = -1;
  System().LoadProfitPerHour(2, [&](double profit) { levelTwoProfit = profit; });
  ASSERT_TRUE(RunUntil([&] { return levelTwoProfit >= 0; }));
  EXPECT_DOUBLE_EQ(screens.trainingEnds[0].profit, levelTwoProfit);
  procedures->GetProcedure<TrainingEndProcedure>()->BackToHome();
  EXPECT_TRUE(IsCurrent<MainProcedure>());

  ASSERT_TRUE(Start());
  EXPECT_EQ(screens.dialogs.size(), 1u) << "only the first training has the dialog";
  EXPECT_EQ(Training().Level(), 1);
  Die();
  // A worse run keeps the best and shows its rate.
  EXPECT_EQ(System().GetTrainingMaxLevel(), 2);
  EXPECT_EQ(screens.trainingEnds[1].currentLevel, 1);
  EXPECT_EQ(screens.trainingEnds[1].latestMaxLevel, 2);
  EXPECT_DOUBLE_EQ(screens.trainingEnds[1].profit, levelTwoProfit);
}

// Past the last level file the boss keeps the last file's settings and the screen its number, while the level
// counter goes on and is what the result records.
TEST_F(TrainingFlow, LevelsPastTheLastFileRepeatItAndStillCount) {
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(Start());
  int lastFile = 0;
  for (int level = 1; level < 400 && lastFile == 0; ++level) {
    Kill();
    if (play->Phase()->PhaseId != Training().Level()) lastFile = Training().Level() - 1;
  }
  ASSERT_GT(lastFile, 1) << "no end of the level files was reached";
  const double lastHp = play->Phase()->QuorathHp;
  Kill();
  EXPECT_EQ(Training().Level(), lastFile + 2);
  EXPECT_EQ(play->Phase()->PhaseId, lastFile);
  EXPECT_DOUBLE_EQ(play->Phase()->QuorathHp, lastHp);
  EXPECT_EQ(screens.trainingLevels.back(), lastFile);
  Die();
  EXPECT_EQ(screens.trainingEnds[0].currentLevel, lastFile + 2);
  EXPECT_EQ(System().GetTrainingMaxLevel(), lastFile + 2);
}

// A boss killed again before the next level's file has arrived fights its current level once more rather
// than a level with nothing in it.
TEST_F(TrainingFlow, AKillBeforeTheNextFileRepeatsTheCurrentLevel) {
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(Start());
  Kill(0);
  Kill(0);
  EXPECT_EQ(Training().Level(), 3);
  EXPECT_EQ(play->Phase()->PhaseId, 2);
  Frames(6);
  Kill();
  EXPECT_EQ(Training().Level(), 4);
  EXPECT_EQ(play->Phase()->PhaseId, 4) << "the files catch up with the level once they arrive";
}

// Leaving through the quit dialog records nothing and shows no result.
TEST_F(TrainingFlow, QuittingRecordsNothing) {
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(Start());
  Kill();
  Training().Pause();
  EXPECT_EQ(play->State(), GamePlayState::GamePaused);
  Training().BackToHome();
  EXPECT_TRUE(IsCurrent<MainProcedure>());
  Frames(30);
  EXPECT_EQ(System().GetTrainingMaxLevel(), 0);
  EXPECT_TRUE(screens.trainingEnds.empty());
  EXPECT_FALSE(screens.gamePlayOpen);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
