/*
 * Checks how the hit points of a wave are shared out among its minions, and how the controller
 * runs waves through pauses, revives, boss deaths, new phases and item effects. The sharing is
 * tested by itself with static functions and a seeded random source. The controller tests use a
 * fixture whose rules fix the interval at 2 s and the wave at three minions, so the number of
 * living minions tells how many waves have come. Most of them start the waves, wait for the first
 * one and then change the play state or step the clock just short of an interval and just past it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/minion/minion_spawner.hpp"
#include "battle/waves_fixture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {
namespace {

// The start value is 0.0 and not 0, because std::accumulate sums in the type of that value and an
// int would cut off every fraction.
double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

TEST(MinionHealthSplit, SharesAreWholeBelowAThousandAndLeaveEveryLaterMinionItsMinimum) {
  // The shares are random, so the bounds are tried over forty seeds; one seed might stay inside
  // them by luck.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random random(seed);
    const auto one = MinionController::GenerateMinionHealths(1, 7, 1, random);
    ASSERT_EQ(one, std::vector<double>{7});

    const auto three = MinionController::GenerateMinionHealths(3, 10, 1, random);
    ASSERT_EQ(three.size(), 3u);
    for (const double share : three) {
      EXPECT_GE(share, 1);
      EXPECT_EQ(share, std::floor(share));
    }
    // The first share must leave 1 for each of the two after it, so at most 10 - 2 = 8. The second
    // must leave 1 for the third: after a first share of 5 it may be at most 4.
    EXPECT_LE(three[0], 8);
    EXPECT_LE(three[1], 9 - three[0]);
    EXPECT_DOUBLE_EQ(Sum(three), 10);
  }
}

TEST(MinionHealthSplit, LargeSharesAreHundredthsOfTheirPowerOfAThousandInSinglePrecision) {
  std::set<double> firsts;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random random(seed);
    const auto shares = MinionController::GenerateMinionHealths(3, 5000, 1, random);
    ASSERT_EQ(shares.size(), 3u);
    // The first is r / 100 thousands for a whole r below 500, r / 100 taken in single precision.
    // Below a thousand it is rounded to a whole number like every small share.
    const int r = static_cast<int>(std::lround(shares[0] / 10));
    EXPECT_GE(r, 1);
    EXPECT_LT(r, 500);
    // With r = 50 the share is the whole number 500. With r = 123 it is 1.23 in single precision
    // times 1000, which is 1230.0000190734863 and not 1230, so the comparison has to repeat the
    // float division to be exact.
    EXPECT_EQ(shares[0], r < 100 ? r * 10.0 : static_cast<double>(static_cast<float>(r) / 100.0f) * 1000);
    EXPECT_NEAR(Sum(shares), 5000, 1e-6);
    firsts.insert(shares[0]);
  }
  // A fixed split would pass the checks in the loop as well; more than ten different first shares
  // out of forty show that the seed has an effect.
  EXPECT_GT(firsts.size(), 10u) << "the shares are drawn";
  EXPECT_EQ(static_cast<double>(123.0f / 100.0f) * 1000, 1230.0000190734863);
}

TEST(MinionHealthSplit, ImpossibleSplitsFailWithTheirReason) {
  engine::Random random(1);
  struct Case {
    int count;
    double total;
    double minimum;
    const char* reason;
  };
  // In the last case three minions with a minimum of 1 need at least 3 hit points and there are
  // only 2.
  for (const Case& c : {Case{0, 10, 1, "minion count must greater than 0."},
                        Case{3, 10, 0, "minion min hp must greater than 0."}, Case{3, 2, 1, "invalid total health"}}) {
    try {
      MinionController::GenerateMinionHealths(c.count, c.total, c.minimum, random);
      // Reached only when no exception was thrown. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << c.reason;
    } catch (const WaveHealthError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(MinionHealthSplit, SmallWaveTotalsRoundHalvesToEven) {
  // The first value is the telling one. 0.05f is slightly more than 0.05, so in double precision
  // the product with 50 is about 2.50000004 and would round to 3. A result of 2 needs the product
  // to be an exact 2.5 before it is rounded.
  MinionSpawnSetting setting;
  setting.QuorathHp = 50;
  setting.WaveHpPercentage = 0.05f;  // 2.5 -> 2
  EXPECT_EQ(MinionController::WaveTotal(setting), 2);
  setting.QuorathHp = 70;  // 3.5 -> 4
  EXPECT_EQ(MinionController::WaveTotal(setting), 4);
  setting.QuorathHp = 100000;
  setting.WaveHpPercentage = 0.1f;  // large totals are kept as they are
  EXPECT_NEAR(MinionController::WaveTotal(setting), 10000, 1e-3);
}

class MinionControllerTest : public WavesFixture {
 protected:
  MinionControllerTest() {
    // Slow kinds, so that none leaves the field during a test.
    Begin({{1, 1}, {2, 1, 1.0f, 0.01f, 1.2f}});
    Play().SetState(GamePlayState::GameStarted);
    // Counts the reported deaths, which lets the tests tell minions that were killed from minions
    // that were taken back without a signal.
    bus->Subscribe<MinionKilledSignal>(field->GetHandle(), [this](const MinionKilledSignal&) { ++kills; });
    rules.QuorathHp = 1000;
    rules.MinionIds = {1, 2};
    // Equal lower and upper bounds take the chance out of the interval and of the wave size. A
    // wave carries 1000 x 0.1 = 100 hit points, and only their split and the choice of kinds stay
    // random.
    rules.SpawnIntervalMin = 2;
    rules.SpawnIntervalMax = 2;
    rules.MinMinionsPerWave = 3;
    rules.MaxMinionsPerWave = 3;
    rules.WaveHpPercentage = 0.1f;
  }

  /// Starts the waves and steps until the first one is out.
  void StartWaves() {
    // The templates arrive some frames after the start, so the helper steps until minions are
    // there. The next interval is then counted from about this moment, which the waits in the
    // tests rely on.
    waves->StartGame(rules);
    ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  }

  MinionSpawnSetting rules;
  int kills = 0;
};

TEST_F(MinionControllerTest, AWaveComesAtOnceAndAnotherAfterEachIntervalOfGameTime) {
  waves->StartGame(rules);
  EXPECT_TRUE(waves->Minions().empty()) << "nothing before the templates are in";
  EXPECT_EQ(waves->SpawnerIds(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  ASSERT_EQ(waves->Minions().size(), 3u);

  const engine::RectF& strip = Field().MinionSpawnBoundary();
  double hitPoints = 0;
  for (Minion* minion : waves->Minions()) {
    const MinionSetting& setting = minion->Setting();
    hitPoints += setting.HP;
    EXPECT_TRUE(setting.MinionId == 1 || setting.MinionId == 2);
    EXPECT_EQ(setting.Attack, 10);
    EXPECT_FLOAT_EQ(setting.BeHitSpeedChangeTime, 0.5f);
    EXPECT_EQ(setting.BeHitSpeed, setting.MinionId == 1 ? 2 : 3);  // rounded up: 1.5 and 2.2
    EXPECT_GE(setting.Position.x, strip.x);
    EXPECT_LE(setting.Position.x, strip.Right());
    EXPECT_GE(setting.Position.y, strip.y);
    EXPECT_LE(setting.Position.y, strip.Bottom());
    EXPECT_EQ(minion->GetGameObject().Parent(), &waves->GetGameObject());
    if (setting.MinionId == 2) {
      // The scale grows with the hit points drawn: with 40 of them it is 1 + 100 x 0.01 x 0.4 =
      // 1.4.
      EXPECT_FLOAT_EQ(setting.Scale, 1 + 100 * 0.01f * static_cast<float>(setting.HP / 100));
    }
  }
  EXPECT_DOUBLE_EQ(hitPoints, 100) << "a wave carries a tenth of the phase";

  Run(1.9);
  EXPECT_EQ(waves->Minions().size(), 3u);
  Run(0.2);
  EXPECT_EQ(waves->Minions().size(), 6u);

  // 2.1 s of game time have passed since the first wave, so the third is due in 1.9 s, or 3.8 s at
  // half speed. After 3.6 s it must still be missing, and after 4.2 s it must be there.
  frameClock.SetTimeScale(0.5f);  // bullet time stretches the wait
  Run(3.6);
  EXPECT_EQ(waves->Minions().size(), 6u);
  Run(0.6);
  EXPECT_EQ(waves->Minions().size(), 9u);
}

TEST_F(MinionControllerTest, APauseHoldsTheWavesAndTheyGoOnAfterIt) {
  StartWaves();
  Play().SetState(GamePlayState::GamePaused);
  frameClock.SetTimeScale(0);
  Run(10);
  EXPECT_EQ(waves->Minions().size(), 3u);
  Play().SetState(GamePlayState::GameStarted);
  frameClock.SetTimeScale(1);
  // The paused ten seconds count for nothing, so a nearly full interval is still to be waited for
  // here.
  Run(2.1);
  EXPECT_EQ(waves->Minions().size(), 6u) << "a pause does not end the waves";

  // A pause that outlasts the interval in game time (time kept running) still spawns nothing meanwhile.
  Play().SetState(GamePlayState::GamePaused);
  Run(5);
  EXPECT_EQ(waves->Minions().size(), 6u);
  Play().SetState(GamePlayState::GameStarted);
  // One wave comes and not two, although more than two intervals went by during the pause: missed
  // waves are not made up for.
  Run(0.1);
  EXPECT_EQ(waves->Minions().size(), 9u);
}

TEST_F(MinionControllerTest, LeavingLivePlayEndsTheWavesUntilARevive) {
  StartWaves();
  Play().SetState(GamePlayState::Revive);
  // Long enough for the next wave to come due outside live play, which is when the loop ends
  // instead of spawning.
  Run(2.1);
  EXPECT_EQ(waves->Minions().size(), 3u);
  EXPECT_TRUE(waves->HasWaveRoutine()) << "the ended loop stays remembered";
  Play().SetState(GamePlayState::GameStarted);
  waves->UpdateSetting(rules);
  Run(4.1);
  EXPECT_EQ(waves->Minions().size(), 3u) << "new rules do not restart a remembered loop";
  // The wave is there without a step, and the 2.1 s after it show that the loop runs again as
  // well.
  waves->ReSpawn();
  EXPECT_EQ(waves->Minions().size(), 6u) << "a revive brings a wave at once";
  Run(2.1);
  EXPECT_EQ(waves->Minions().size(), 9u);
}

TEST_F(MinionControllerTest, ABossDeathStopsTheWavesAndKillsLeaveTheList) {
  StartWaves();
  Minion* first = waves->Minions().front();
  first->BeKilled(MinionKilledType::ByStelvane);
  // No step lies between the kill and this check, so the minion has to leave the list within the
  // call. The pointer is only compared afterwards, not followed.
  EXPECT_EQ(waves->Minions().size(), 2u);
  EXPECT_EQ(std::count(waves->Minions().begin(), waves->Minions().end(), first), 0);
  bus->Fire(QuorathKilledSignal{});
  // Unlike the revive case, the routine is forgotten here, and that is what lets the new rules
  // further down start the waves again.
  EXPECT_FALSE(waves->HasWaveRoutine());
  Run(3);
  EXPECT_TRUE(waves->Minions().empty()) << "the minions go within a second and no wave follows";
  waves->UpdateSetting(rules);  // with no routine remembered, new rules start afresh
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
}

TEST_F(MinionControllerTest, ANewPhaseStartsFromScratchWithoutReportingTheOldMinions) {
  StartWaves();
  // Follows one old minion through the restart. An empty list alone would not show that the pooled
  // object itself is gone.
  Ref<Minion> old(waves->Minions().front());
  rules.MinionIds = {2};
  waves->StartGame(rules);
  EXPECT_TRUE(waves->Minions().empty());
  EXPECT_EQ(kills, 0) << "left-over minions go back silently";
  EXPECT_EQ(waves->SpawnerIds(), std::vector<int>{2});
  EXPECT_FALSE(old) << "the old pools are emptied";
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  for (Minion* minion : waves->Minions()) EXPECT_EQ(minion->MinionId(), 2);
}

TEST_F(MinionControllerTest, RulesWithoutWavesLoadNothing) {
  rules.MinMinionsPerWave = rules.MaxMinionsPerWave = 0;
  waves->StartGame(rules);
  // Longer than the interval of 2 s, so a wave wrongly scheduled would have shown up by now.
  Run(3);
  EXPECT_TRUE(waves->SpawnerIds().empty());
  EXPECT_FALSE(waves->HasWaveRoutine());
  EXPECT_TRUE(waves->Minions().empty());
}

TEST_F(MinionControllerTest, BadRulesAndUnknownKindsAreLoggedAndCostOnlyTheirPart) {
  // 50 x 0.05 gives 2.5, rounded to 2, while three minions need at least 1 each.
  rules.QuorathHp = 50;
  rules.WaveHpPercentage = 0.05f;  // a total of 2 for 3 minions
  waves->StartGame(rules);
  ASSERT_TRUE(StepUntil([this] { return ErrorContains("invalid total health"); }));
  Run(5);
  EXPECT_TRUE(waves->Minions().empty());

  // Kind 9 has a template but no catalogue row: its slots stay empty, the others come.
  AddAsset("GamePlay/Minion_9.prefab", "components: {Minion: {}}");
  rules.QuorathHp = 1000;
  rules.WaveHpPercentage = 0.1f;
  rules.MinionIds = {1, 9};
  // Twelve slots make room for both kinds in one wave, which the checks need: kind 9 has to be
  // drawn for the message to be logged and kind 1 for the list to be filled.
  rules.MinMinionsPerWave = rules.MaxMinionsPerWave = 12;
  waves->StartGame(rules);
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  EXPECT_TRUE(ErrorContains("minion id[9] is null"));
  EXPECT_LT(waves->Minions().size(), 12u);
  for (Minion* minion : waves->Minions()) EXPECT_EQ(minion->MinionId(), 1);
}

TEST_F(MinionControllerTest, SpeedItemsReachLivingAndNewMinionsAndTheirEndUndoesOnlyWhatTheyDid) {
  StartWaves();
  waves->SpeedDown();
  // A second slow on top would give 1 - 0.5 - 0.5 = 0; the rate must stay at 0.5.
  waves->SpeedDown();  // once is enough
  for (Minion* minion : waves->Minions()) EXPECT_FLOAT_EQ(minion->SpeedRate(), 0.5f);
  waves->ResetSpeed();
  for (Minion* minion : waves->Minions()) EXPECT_FLOAT_EQ(minion->SpeedRate(), 1);
  Run(2.1);  // a wave between the two items moves at the normal rate
  ASSERT_EQ(waves->Minions().size(), 6u);
  for (Minion* minion : waves->Minions()) EXPECT_FLOAT_EQ(minion->SpeedRate(), 1);

  waves->SpeedDown();
  waves->SpeedUp();  // the slowed come back to normal, the delta is now up
  for (Minion* minion : waves->Minions()) EXPECT_FLOAT_EQ(minion->SpeedRate(), 1);
  // Minions that spawn now start with the delta of +0.5, so 1.5, while the older ones went 1 - 0.5
  // + 0.5 = 1. The reset then takes 0.5 from both groups and leaves 1 and 0.5.
  Run(2.1);
  EXPECT_FLOAT_EQ(waves->Minions().back()->SpeedRate(), 1.5f);
  waves->ResetSpeed();
  EXPECT_FLOAT_EQ(waves->Minions().back()->SpeedRate(), 1);
  EXPECT_FLOAT_EQ(waves->Minions().front()->SpeedRate(), 0.5f) << "the shared timer's end takes back 0.5 from all";

  // A slow picked up in one phase that runs out in the next leaves the new minions alone.
  waves->SpeedDown();
  waves->StartGame(rules);
  ASSERT_TRUE(StepUntil([this] { return !waves->Minions().empty(); }));
  // The new phase has already cleared the delta. If the old slow were still remembered, this reset
  // would give 0.5 back to minions that had not been slowed and leave them at 1.5.
  waves->ResetSpeed();
  for (Minion* minion : waves->Minions()) EXPECT_FLOAT_EQ(minion->SpeedRate(), 1);
  EXPECT_FLOAT_EQ(waves->SpeedRateDelta(), 0);
}

TEST_F(MinionControllerTest, SizeAndKnockBackItemsReachLivingAndNewMinions) {
  StartWaves();
  Minion* early = waves->Minions().front();
  // Read before the first item, because from then on the current scale includes the buff.
  const float base = early->ScaleHandler().CurrentScale();
  waves->IncreaseSize();
  Run(2.1);
  Minion* between = waves->Minions().back();
  // Taken from the setting and not from the scale handler, since this minion was spawned with one
  // item already active.
  const float betweenBase = between->Setting().Scale;
  waves->IncreaseSize();
  // The item size buff scales the spawn scale: 1.0 for those alive at the second pick-up, 0.5 after it.
  EXPECT_NEAR(early->ScaleHandler().CurrentScale(), base * 2, 1e-4f);
  EXPECT_NEAR(between->ScaleHandler().CurrentScale(), betweenBase * 2, 1e-4f);
  Run(2.1);
  Minion* late = waves->Minions().back();
  EXPECT_NEAR(late->ScaleHandler().CurrentScale(), late->Setting().Scale * 1.5f, 1e-4f);
  // The minions carry different buffs at this point, twice and one and a half times their spawn
  // scale, and one reset must bring each back to its own.
  waves->ResetSize();
  EXPECT_NEAR(early->ScaleHandler().CurrentScale(), base, 1e-4f);
  EXPECT_NEAR(late->ScaleHandler().CurrentScale(), late->Setting().Scale, 1e-4f);

  waves->SetKnockBack(true);
  EXPECT_TRUE(early->CanKnockBack());
  Run(2.1);
  EXPECT_TRUE(waves->Minions().back()->CanKnockBack());
  // Clears the field at once and without kill signals, and the size buff goes back to zero with
  // it.
  waves->ResetState();
  EXPECT_TRUE(waves->Minions().empty());
  EXPECT_EQ(kills, 0);
  EXPECT_FLOAT_EQ(waves->ScaleRate(), 0);
}

}  // namespace
}  // namespace stelvane
