#include <gtest/gtest.h>

#include "battle/field/battlefield_system.hpp"
#include "battle/phase/stage_phase_manager.hpp"
#include "battle/procedures/battle_procedure.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle_flow_fixture.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/tutorial_system.hpp"
#include "spells/magic_types.hpp"

namespace stelvane {
namespace {

using Type = StagePhaseType;

struct ShapeCase {
  const char* name;
  std::vector<PhaseShape> phases;
};

class StageShapes : public BattleFlowFixture, public ::testing::WithParamInterface<ShapeCase> {};

// Every phase is entered, won and ended in order, each dialog plays where it should, and the won result pays
// the sum of the phases.
TEST_P(StageShapes, PlayPhaseByPhaseToTheWonResult) {
  ASSERT_NE(unit, nullptr);
  const std::vector<PhaseShape>& shapes = GetParam().phases;
  UseStage(shapes);
  CurrencySystem& currencies = *container->Resolve<CurrencySystem>();
  const double goldBefore = currencies.Get(CurrencyType::Gold);
  procedures->ChangeProcedure<BattleProcedure>();
  double gold = 0;
  double gem = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    ASSERT_TRUE(UntilPlaying()) << "phase " << i + 1;
    EXPECT_EQ(play->Phase()->PhaseId, static_cast<int>(i) + 1);
    EXPECT_EQ(phaseEnds.size(), i) << "each phase's end is told before the next one starts";
    EXPECT_FALSE(unit->invincible);
    WinPhase();
    EXPECT_EQ(play->State(), GamePlayState::PhaseEnd);
    EXPECT_TRUE(unit->invincible) << "nobody is hurt once the phase is won";
    gold += shapes[i].gold;
    gem += shapes[i].gem;
    ASSERT_TRUE(RunUntil([&] {
      screens.CloseAll();
      return phaseEnds.size() == i + 1;
    })) << "phase "
        << i + 1;
  }
  ASSERT_TRUE(RunUntil([&] { return IsCurrent<StageWonProcedure>(); }));
  EXPECT_EQ(phaseEnds, [&] {
    std::vector<int> ids;
    for (std::size_t i = 0; i < shapes.size(); ++i) ids.push_back(static_cast<int>(i) + 1);
    return ids;
  }());

  // Dialogs in order: start (framed) and end (framed but for the last phase) where the phase has them.
  std::vector<std::pair<int, bool>> expected;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    if (shapes[i].startDialog) expected.emplace_back(id * 10 + 1, true);
    if (shapes[i].endDialog) expected.emplace_back(id * 10 + 2, i + 1 < shapes.size());
  }
  std::vector<std::pair<int, bool>> shown;
  for (const auto& dialog : screens.dialogs) shown.emplace_back(dialog.dialogIds.at(0), dialog.showFrame);
  EXPECT_EQ(shown, expected);

  std::vector<std::int32_t> hits;
  for (const PhaseShape& shape : shapes) {
    if (shape.hitVideo) hits.push_back(*shape.hitVideo);
  }
  EXPECT_EQ(screens.hits, hits);

  ASSERT_TRUE(screens.won.has_value());
  EXPECT_DOUBLE_EQ(screens.won->first, gold);
  EXPECT_DOUBLE_EQ(screens.won->second, gem);
  EXPECT_DOUBLE_EQ(currencies.Get(CurrencyType::Gold), goldBefore + gold);
  EXPECT_EQ(container->Resolve<engine::FrameClock>()->TimeScale(), 1.0f);

  procedures->GetProcedure<StageWonProcedure>()->BackToHome(true);
  EXPECT_TRUE(IsCurrent<MainProcedure>());
  EXPECT_EQ(play->Statistics().GamePlayState, GamePlayState::GameWon);
  EXPECT_EQ(play->Statistics().StageType, StageType::Normal);
  EXPECT_EQ(play->State(), GamePlayState::GameInited);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageShapes,
                         ::testing::Values(ShapeCase{"TwoBossPhases",
                                                     {Shape(Type::OnlyBoss, 100, 10, 1, true, true, 7),
                                                      Shape(Type::OnlyBoss, 150.5, 20, 0, false, true)}},
                                           ShapeCase{"ThreeKinds",
                                                     {Shape(Type::OnlyMinions, 40, 5, 0, true, false),
                                                      Shape(Type::OnlyBoss, 80, 15, 2, false, true),
                                                      Shape(Type::BossWithMinions, 120, 30, 3, true, true)}},
                                           ShapeCase{"FourPhasesTwoKinds",
                                                     {Shape(Type::BossWithMinions, 60, 1, 0),
                                                      Shape(Type::OnlyMinions, 30, 2, 0, false, true),
                                                      Shape(Type::OnlyMinions, 30, 3, 0, false, true),
                                                      Shape(Type::BossWithMinions, 90, 4, 1, true, false)}}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

class BattleFlowTest : public BattleFlowFixture {};

// A boss whose hit points leave a fraction below its death line still ends the phase at progress 0, and a
// finger lifted just before does not leave bullet time running into the end dialog.
TEST_F(BattleFlowTest, ADeadBossEndsThePhaseAndBulletTimeWithIt) {
  UseStage({Shape(Type::OnlyBoss, 100.5, 10, 0, false, true), Shape(Type::OnlyBoss, 50)});
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(UntilPlaying());
  bus->Fire(PlayerPressUpSignal{});
  engine::FrameClock& clock = *container->Resolve<engine::FrameClock>();
  EXPECT_FLOAT_EQ(clock.TimeScale(), GamePlaySystem::BulletTimeScale);
  Quorath* boss = container->Resolve<EnemySystem>()->GetQuorath();
  ASSERT_NE(boss, nullptr);
  boss->GetHealth().TakeDamage(100);  // 0.5 left: below the line at which the boss dies
  EXPECT_EQ(play->TargetProgress(), 0);
  EXPECT_EQ(play->State(), GamePlayState::PhaseEnd);
  ASSERT_TRUE(RunUntil([&] { return screens.openDialog; }));
  EXPECT_EQ(clock.TimeScale(), 1.0f);
  bus->Fire(PlayerPressUpSignal{});  // a release during the end dialog starts nothing
  EXPECT_EQ(clock.TimeScale(), 1.0f);
}

// Three deaths: two offers (the second at once, with one revive counted), then straight to the lost result,
// which pays the finished phase and the finished share of the one that was lost.
TEST_F(BattleFlowTest, DeathsReviveAndTheLossPaysItsPart) {
  UseStage({Shape(Type::OnlyBoss, 100, 100), Shape(Type::OnlyBoss, 200, 200), Shape(Type::OnlyBoss, 300, 300)});
  CurrencySystem& currencies = *container->Resolve<CurrencySystem>();
  const double goldBefore = currencies.Get(CurrencyType::Gold);
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(UntilPlaying());
  WinPhase();
  ASSERT_TRUE(RunUntil([&] { return phaseEnds.size() == 1; }));
  ASSERT_TRUE(UntilPlaying());
  container->Resolve<EnemySystem>()->GetQuorath()->GetHealth().TakeDamage(150);
  EXPECT_DOUBLE_EQ(play->TargetProgress(), 50);

  unit->dead = true;
  ASSERT_TRUE(RunUntil([&] { return !screens.reviveCounts.empty(); }));
  EXPECT_EQ(play->State(), GamePlayState::GameOver);
  screens.revive();
  EXPECT_EQ(play->State(), GamePlayState::GameStarted);
  EXPECT_EQ(unit->revives, 1);
  screens.decline();  // the second answer of one offer changes nothing
  EXPECT_TRUE(IsCurrent<BattleProcedure>());

  unit->dead = true;
  Frames(2);
  ASSERT_EQ(screens.reviveCounts, (std::vector<int>{0, 1})) << "after a revive the offer opens at once";
  screens.revive();
  unit->dead = true;
  ASSERT_TRUE(RunUntil([&] { return IsCurrent<StageLoseProcedure>(); }));
  EXPECT_EQ(screens.reviveCounts.size(), 2u);

  EXPECT_TRUE(screens.lost);
  EXPECT_EQ(screens.lostPhase, 1);
  EXPECT_FLOAT_EQ(screens.lostRatio, 0.25f);
  EXPECT_DOUBLE_EQ(screens.lostGold, 250);
  EXPECT_DOUBLE_EQ(currencies.Get(CurrencyType::Gold), goldBefore + 250);
  procedures->GetProcedure<StageLoseProcedure>()->BackToHome();
  EXPECT_TRUE(IsCurrent<MainProcedure>());
  EXPECT_EQ(play->Statistics().GamePlayState, GamePlayState::GameOver);
}

TEST(StageLoseGold, PaysTheFinishedShare) {
  StageInfo stage;
  for (double gold : {100.0, 200.0, 999.5, 1500.0}) {
    auto phase = std::make_shared<NormalStagePhaseInfo>();
    phase->RewardGold = gold;
    stage.StagePhaseList.push_back(phase);
  }
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(stage, 1, 0.25f), 250);
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(stage, 0, 1.0f), 0);
  // 12.5 and 13.5 go to the even neighbour; from 1000 on the amount keeps its fraction.
  StageInfo single;
  auto phase = std::make_shared<NormalStagePhaseInfo>();
  single.StagePhaseList.push_back(phase);
  phase->RewardGold = 25;
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(single, 0, 0.5f), 12);
  phase->RewardGold = 27;
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(single, 0, 0.5f), 14);
  phase->RewardGold = 1999;
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(single, 0, 0.5f), 1000) << "999.5 is rounded";
  phase->RewardGold = 2001;
  EXPECT_DOUBLE_EQ(StageLoseProcedure::LostGold(single, 0, 0.5f), 1000.5);
  EXPECT_FLOAT_EQ(StageLoseProcedure::RemainingRatio(0, 0), 1.0f) << "a phase without progress pays nothing";
}

// A quit pays nothing, and what the battle left pending (the Stelvane's entry, a dialog's close) comes to
// nothing once it is left.
TEST_F(BattleFlowTest, AQuitPaysNothingAndLateCallbacksComeToNothing) {
  UseStage({Shape(Type::OnlyBoss, 100, 100, 5, true)});
  CurrencySystem& currencies = *container->Resolve<CurrencySystem>();
  const double goldBefore = currencies.Get(CurrencyType::Gold);
  auto& battle = *procedures->GetProcedure<BattleProcedure>();

  // Quit over the start dialog, which closes afterwards.
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(RunUntil([&] { return screens.openDialog; }));
  battle.Pause();
  battle.BackToHome();
  EXPECT_TRUE(IsCurrent<MainProcedure>());
  EXPECT_EQ(play->Statistics().GamePlayState, GamePlayState::GameStarted);
  screens.CloseAll();
  Frames(30);
  EXPECT_EQ(unit->starts, 0) << "no phase starts for a battle already left";
  EXPECT_EQ(play->State(), GamePlayState::GameInited);

  // The dialog was seen, so the next battle of the stage enters at once; quit while the Stelvane enters.
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(RunUntil([&] { return unit->entries == 2; }));
  battle.Pause();
  battle.BackToHome();
  Frames(30);
  EXPECT_EQ(play->State(), GamePlayState::GameInited) << "the entry finished after the quit and started nothing";
  EXPECT_EQ(screens.dialogs.size(), 1u);
  EXPECT_DOUBLE_EQ(currencies.Get(CurrencyType::Gold), goldBefore);
  EXPECT_EQ(container->Resolve<engine::FrameClock>()->TimeScale(), 1.0f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The ultimate tutorial waits for live play, holds the battle until the skill is released, and is done once.
TEST_F(BattleFlowTest, UltimateTutorialOnlyInLivePlay) {
  UseStage({Shape(Type::OnlyBoss, 100, 0, 0, true), Shape(Type::OnlyBoss, 100)});
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(RunUntil([&] { return screens.openDialog; }));
  bus->Fire(UltimateSkillReadySignal{});
  Frames(10);
  EXPECT_EQ(screens.tutorials, 0) << "not over the start dialog";
  ASSERT_TRUE(UntilPlaying());
  ASSERT_TRUE(RunUntil([&] { return screens.tutorialOpen; }));
  engine::FrameClock& clock = *container->Resolve<engine::FrameClock>();
  EXPECT_EQ(play->State(), GamePlayState::GamePaused);
  EXPECT_EQ(clock.TimeScale(), 0.0f);
  EXPECT_EQ(unit->pressUps, 1);
  procedures->GetProcedure<BattleProcedure>()->Resume();  // the quit dialog's resume does not end it
  EXPECT_EQ(clock.TimeScale(), 0.0f);
  bus->Fire(StelvaneReleaseMagicSignal{MagicGroupType::UltimateSkill});
  ASSERT_TRUE(RunUntil([&] { return !screens.tutorialOpen; }));
  EXPECT_EQ(play->State(), GamePlayState::GameStarted);
  EXPECT_EQ(clock.TimeScale(), 1.0f);
  EXPECT_TRUE(container->Resolve<TutorialSystem>()->IsTutorialCompleted(TutorialType::UltimateSkillRelease));
  bus->Fire(UltimateSkillReadySignal{});
  Frames(5);
  EXPECT_EQ(screens.tutorials, 1);
}

// A tutorial that is still waiting when the battle ends goes with it, and comes back in a later battle.
TEST_F(BattleFlowTest, UltimateTutorialEndsWithTheBattle) {
  UseStage({Shape(Type::OnlyBoss, 100, 0, 0, true)});
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(RunUntil([&] { return screens.openDialog; }));
  bus->Fire(UltimateSkillReadySignal{});
  procedures->GetProcedure<BattleProcedure>()->BackToHome();
  EXPECT_FALSE(procedures->GetProcedure<BattleProcedure>()->IsTutorialRunning());
  EXPECT_FALSE(container->Resolve<TutorialSystem>()->IsTutorialCompleted(TutorialType::UltimateSkillRelease));
  screens.openDialog = false;
  procedures->ChangeProcedure<BattleProcedure>();
  ASSERT_TRUE(UntilPlaying());
  Frames(5);
  EXPECT_EQ(screens.tutorials, 0);
  bus->Fire(UltimateSkillReadySignal{});
  ASSERT_TRUE(RunUntil([&] { return screens.tutorialOpen; }));
}

}  // namespace
}  // namespace stelvane
