/*
 * Puts pooled minions into a stepped battle scene and checks their lives from spawn to kill
 * report. The fixture builds a template with a counting behaviour, a pool under one parent object
 * and a setting; a test edits the setting first, then spawns, then moves time on with Frame or
 * Run. Kills arrive as bus signals gathered in a list, while hook counts are read from the minion
 * itself. The pool hands the same object out again, so a minion pointer stays readable after a
 * death, and nothing resets its counts between lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_behavior.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/units_fixture.hpp"

namespace stelvane {
namespace {

/// Counts the hooks a minion drives.
class CountingBehavior final : public BaseMinionBehavior {
 public:
  void OnEnableBehavior() override { ++enables; }
  void OnDisableBehavior() override { ++disables; }
  void OnUpdate() override {
    ++updates;
    // Tells an update that reaches a minion already marked dead from an ordinary one; the boundary
    // test expects none of them.
    if (_minion->IsDie()) ++updatesWhileDead;
  }
  void OnTakeDamage(double) override { ++hits; }
  void OnDeath(MinionKilledType) override { ++deaths; }
  int enables = 0, disables = 0, updates = 0, updatesWhileDead = 0, hits = 0, deaths = 0;
};

// CountingBehavior is found by the name the fixture registers, so the two strings must stay the
// same.
constexpr const char* kMinion = R"(
components:
  AttackableTarget: {group: None}
  Health: {}
  Attacker: {group: Enemy}
  MinionPushHandler: {}
  MinionScaleHandler: {}
  Minion: {}
  CountingBehavior: {}
)";

class MinionTest : public UnitsFixture {
 protected:
  MinionTest() {
    registry.Register<CountingBehavior>("CountingBehavior");
    library.Add("GamePlay/Minion_1.prefab", kMinion);
    Start();
    parent = scene.CreateObject("Minions");
    pool = std::make_unique<MinionPool>(instantiator, "GamePlay/Minion_1.prefab", parent, &container);
    bus->Subscribe<MinionKilledSignal>(parent->GetHandle(),
                                       [this](const MinionKilledSignal& signal) { kills.push_back(signal); });
    setting.MinionId = 1;
    setting.Attack = 5;
    setting.HP = 20;
    setting.Speed = 2;
    setting.BeHitSpeed = 1;
    setting.BeHitSpeedChangeTime = 0.2f;
    setting.MinMoveAngle = 180;  // straight down the screen
    setting.MaxMoveAngle = 181;
    setting.Position = {0, 11, 0};  // above the screen
    setting.EnableBehavior = true;
  }
  // The pool goes here, ahead of the members. Members are destroyed in reverse order, so kills
  // would otherwise be gone before the pool whose minions report into it.
  ~MinionTest() override { pool.reset(); }

  // Spawns from the setting as it stands, so a test changes the setting before this call.
  Minion* Spawn() { return pool->Spawn(setting); }
  CountingBehavior& Counter(Minion* minion) { return *minion->GetComponent<CountingBehavior>(); }

  engine::GameObject* parent = nullptr;
  std::unique_ptr<MinionPool> pool;
  MinionSetting setting;
  std::vector<MinionKilledSignal> kills;
};

TEST_F(MinionTest, EachSpawnIsANewLifeAndAKillIsReportedOnce) {
  Minion* minion = Spawn();
  // A Ref belongs to the life it was taken in. It turns null at the first kill and stays null when
  // the pool brings the same object back, where the plain pointer would look valid again.
  engine::Ref<Minion> firstLife(minion);
  EXPECT_EQ(Counter(minion).enables, 1);
  EXPECT_DOUBLE_EQ(minion->GetHealth().CurrentHealth(), 20);
  EXPECT_DOUBLE_EQ(minion->GetComponent<Attacker>()->Damage(), 5);
  minion->BeKilled(MinionKilledType::BySelf);
  minion->BeKilled(MinionKilledType::ByOutOfBoundary);  // the same life cannot die twice
  EXPECT_FALSE(firstLife) << "a reference to a despawned minion reads as null";
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].KilledType, MinionKilledType::BySelf);
  EXPECT_EQ(Counter(minion).deaths, 0) << "only a kill by the Stelvane runs the death hooks";
  EXPECT_EQ(Counter(minion).disables, 1);
  EXPECT_EQ(pool->ActiveCount(), 0u);

  Minion* again = Spawn();
  EXPECT_EQ(again, minion) << "the pool reuses its minion";
  EXPECT_FALSE(again->IsDie());
  EXPECT_FALSE(firstLife);
  again->Dispose();
  EXPECT_EQ(kills.size(), 1u) << "a disposed minion fires nothing";
  // The disposed minion is free, so this spawn takes it back. It then stays active, which forces
  // the next spawn to build a second object.
  EXPECT_EQ(Spawn() == minion, true);
  EXPECT_NE(Spawn(), minion) << "a new one is made when none is free";
}

TEST_F(MinionTest, BecomesHittableOnlyOnScreen) {
  Minion* minion = Spawn();
  auto* target = minion->GetComponent<AttackableTarget>();
  EXPECT_FALSE(minion->IsAttackable());
  Frame();
  EXPECT_FALSE(minion->IsAttackable()) << "still above the screen";
  Run(1.0);  // 2 units a second from 11: inside the top edge at 9.6
  EXPECT_TRUE(minion->IsAttackable());
  Attacker* stelvane = scene.CreateObject("shot")->AddComponent<Attacker>();
  stelvane->SetGroup(AttackableGroup::Stelvane);
  // One hit of 5 takes the 20 hit points to 15.
  stelvane->SetDamage(5);
  EXPECT_TRUE(stelvane->Attack(target));
  EXPECT_DOUBLE_EQ(minion->GetHealth().CurrentHealth(), 15);
  EXPECT_EQ(Counter(minion).hits, 1);
  EXPECT_TRUE(minion->IsHit());
}

TEST_F(MinionTest, DeathByHitPointsRunsTheDeathHooksBeforeTheReport) {
  setting.Position = {0, 0, 0};
  Minion* minion = Spawn();
  Frame();
  // Starts at -1 so that a handler that never ran differs from one that ran before the death hook,
  // which would leave 0.
  int deathsAtReport = -1;
  bus->Subscribe<MinionKilledSignal>(parent->GetHandle(),
                                     [&](const MinionKilledSignal&) { deathsAtReport = Counter(minion).deaths; });
  // With 5 hit points left, the blow of 10 is lethal.
  minion->GetHealth().SetCurrentHealth(5);
  minion->GetComponent<AttackableTarget>()->BeAttacked(10);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].KilledType, MinionKilledType::ByStelvane);
  EXPECT_EQ(deathsAtReport, 1);
  EXPECT_TRUE(impulse->Shaking());
  EXPECT_EQ(Counter(minion).hits, 0) << "a hit that kills reaches no hook of the life it ended";
}

TEST_F(MinionTest, LeavesTheFieldOnlyPastTheVisibleBoundary) {
  setting.Position = {0, -9.0f, 0};
  Minion* minion = Spawn();
  Run(1.0);  // at -11: below the screen's bottom (-9.6), above the field's (-12.1)
  EXPECT_TRUE(kills.empty());
  EXPECT_GT(Counter(minion).updates, 0);
  // Another 0.75 s at 2 units a second adds 1.5, from -11 to -12.5, which is past the field's edge
  // at -12.1.
  Run(0.75);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].KilledType, MinionKilledType::ByOutOfBoundary);
  EXPECT_EQ(Counter(minion).deaths, 0);
  EXPECT_EQ(Counter(minion).updatesWhileDead, 0) << "no behaviour update in the frame of its death";
}

TEST_F(MinionTest, SpeedRatesAndSlows) {
  // The delta is added to a rate of 1, which gives 0.5.
  setting.SpeedRateDelta = -0.5f;
  setting.Position = {0, 0, 0};
  Minion* minion = Spawn();
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0.5f);
  Run(0.5);
  // The move angle may be up to a degree off straight down. At 181 degrees the fall is 0.49992
  // instead of 0.5, still inside the tolerance.
  EXPECT_NEAR(minion->GetTransform().LocalPosition().y, -0.5f, 1e-4f);  // 2 a second at half speed
  // The slow asks for 0.8 over 2 seconds, but the rate is only 0.5 and stops at 0. When the slow
  // ends, between the checks at 1.9 and 2.1 s, the full 0.8 is added to 0, so the rate ends above
  // the 0.5 it had before.
  minion->ApplySlow(2, 0.8f);
  minion->ApplySlow(5, 0.1f);  // ignored while a slow runs
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0);
  Run(1.9, 0.05);
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0);
  Run(0.2, 0.05);
  EXPECT_FLOAT_EQ(minion->SpeedRate(), 0.8f) << "the floored slow gives back all it asked for";
}

TEST_F(MinionTest, KnockBackPushesUpAndFades) {
  setting.Position = {0, 0, 0};
  setting.CanKnockBack = true;
  Minion* minion = Spawn();
  Frame();
  minion->GetComponent<AttackableTarget>()->SetGroup(AttackableGroup::Enemy);
  minion->GetComponent<AttackableTarget>()->BeAttacked(1);
  EXPECT_TRUE(minion->PushHandler().IsPushing());
  EXPECT_NEAR(minion->PushHandler().Velocity().y, 3, 1e-5f);
  // By now the push has faded to 3 * 0.02^0.5, about 0.42, so reading 3 after the next hit proves
  // a restart.
  Run(0.5);
  minion->GetComponent<AttackableTarget>()->BeAttacked(1);  // a hit restarts the push
  EXPECT_NEAR(minion->PushHandler().Velocity().y, 3, 1e-5f);
  Run(1.5);  // 3 * 0.02^t falls below 0.1 after about 0.87 s
  EXPECT_FALSE(minion->PushHandler().IsPushing());
}

TEST_F(MinionTest, SizeBuffsAddUp) {
  Minion* minion = Spawn();
  MinionScaleHandler& scale = minion->ScaleHandler();
  scale.AddBuff(MinionBuffType::SizeGrowByHitting, 0.001f);
  // The same type adds to its one entry: 1 + 0.001 + 0.001 = 1.002.
  scale.AddBuff(MinionBuffType::SizeGrowByHitting, 0.001f);
  EXPECT_NEAR(scale.CurrentScale(), 1.002f, 1e-6f);
  EXPECT_EQ(scale.Buffs().size(), 1u);
  // Spoils the scale from outside. Removing a type that was never added must still write the
  // summed scale back to the transform.
  minion->GetTransform().SetLocalScale({5, 5, 1});
  scale.RemoveBuff(MinionBuffType::SizeGrowByItem);
  EXPECT_NEAR(minion->GetTransform().LocalScale().x, 1.002f, 1e-6f);
  // Adds to the sum and does not multiply: 1.002 + 0.5 = 1.502, where a product would give 0.501.
  minion->ApplyScale(0.5f);
  EXPECT_NEAR(scale.CurrentScale(), 1.502f, 1e-5f);
  minion->Dispose();
  EXPECT_NEAR(Spawn()->ScaleHandler().CurrentScale(), 1.0f, 1e-6f) << "a spawn empties the buffs";
}

TEST_F(MinionTest, TheBossesDeathTakesEveryMinionWithinASecond) {
  setting.Position = {0, 0, 0};
  // Without speed none of the four can leave the field, so each kill has to come from the boss's
  // signal.
  setting.Speed = 0;
  for (int i = 0; i < 4; ++i) Spawn();
  bus->Fire(QuorathKilledSignal{});
  // A delay counted in scaled time would see only about 0.1 s of the run, and the minions would
  // still be alive at the check.
  clock.SetTimeScale(0.1f);  // real time, whatever the bullet time
  Run(1.05);
  ASSERT_EQ(kills.size(), 4u);
  for (const auto& kill : kills) EXPECT_EQ(kill.KilledType, MinionKilledType::BySelf);
}

TEST_F(MinionTest, BouncesOffTheSideWalls) {
  setting.Position = {5.0f, 0, 0};
  // From x = 5 at 2 units a second the minion would reach 6 in half a second, so staying below 5.5
  // takes the wall.
  setting.MinMoveAngle = -90;  // straight right
  setting.MaxMoveAngle = -89;
  Minion* minion = Spawn();
  Run(0.5);
  EXPECT_LT(minion->MoveVelocity().x, 0) << "turned back at the right wall";
  EXPECT_LT(minion->GetTransform().LocalPosition().x, 5.5f);
}

}  // namespace
}  // namespace stelvane
