/*
 * Follows the black hole skill through its cooldown and its release: the hole rises, grows, holds,
 * shrinks and hides, pulling minions in and hurting them in ticks. The fixture counts the signals
 * the skill sends, so the tests can check what was announced as well as the state itself. A
 * release needs a skill that has been set up and has cooled down, which SetUpReady arranges. The
 * release and the cooldown run side by side, and several tests depend on one going on while the
 * other changes.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "progression/economy_types.hpp"
#include "progression/tutorial_system.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/black_hole/black_hole_magic.hpp"
#include "spells/field_spell_fixture.hpp"
#include "spells/magic_types.hpp"

namespace stelvane {
namespace {

class BlackHoleTest : public FieldSpellFixture {
 protected:
  BlackHoleTest() {
    // The hole rises 6 units, to the centre of the screen.
    Open({"GamePlay/Magic/BlackHole.prefab", "GamePlay/Magic/Magic_9.prefab"}, {0, -6, 0});
    skill = MakeSpell<BlackHoleMagic>("GamePlay/Magic/Magic_9.prefab", stelvane);
    bus->Subscribe<UltimateSkillReadySignal>(stelvane->GetHandle(), [this](const auto&) { ++readies; });
    // Both ends of a release are recorded, so a finished one reads as true, then false.
    bus->Subscribe<UltimateSkillReleaseSignal>(stelvane->GetHandle(),
                                               [this](const auto& signal) { releases.push_back(signal.IsReleasing); });
    bus->Subscribe<StelvaneReleaseMagicSignal>(stelvane->GetHandle(), [this](const auto& signal) {
      EXPECT_EQ(signal.Group, MagicGroupType::UltimateSkill);
      ++accepted;
    });
    bus->Subscribe<UltimateSkillMagicInitializedSignal>(stelvane->GetHandle(), [this](const auto& signal) {
      EXPECT_EQ(signal.UltimateSkill.Get(), skill);
      ++initialized;
    });
  }

  /// Damage per tick, cooldown, full scale (reach 3 with the template's trigger of radius 1) and hold.
  static MagicSetting Level(double damage = 4, int coolDown = 20, float size = 3, float duration = 2) {
    return Setting(9, {{1, damage, "Damage"},
                       {2, std::int32_t{coolDown}, "ChargingTime"},
                       {3, size, "BulletSize"},
                       {4, duration, "Duration"}});
  }
  /// Set up and cooled down, with the tutorial done so that the first cooldown is the full one.
  void SetUpReady() {
    // With this privilege granted before the set-up, a single step ends the cooldown that would
    // otherwise take 20 s.
    container.Resolve<PrivilegeSystem>()->AddPrivilege(PrivilegeType::UltimateSkillChargeImmediate);
    skill->SetUp(Level());
    Step();
    ASSERT_FALSE(skill->IsCoolingDown());
  }
  BlackHoleMagic* skill = nullptr;
  std::vector<bool> releases;
  int readies = 0, accepted = 0, initialized = 0;
};

TEST_F(BlackHoleTest, TheFirstCooldownFollowsTheTutorialAndThePrivilege) {
  skill->SetUp(Level());  // tutorial not done: a short first wait
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(skill->IsCoolingDown());
  EXPECT_FLOAT_EQ(skill->CoolDownInterval(), UltimateSkillMagicBase::TutorialCoolDown);
  EXPECT_FALSE(skill->ReleaseMagic());
  // Still waiting at 2.9 s and ready at 3.1 s, so the short cooldown ends between the two.
  StepFor(2.9);
  EXPECT_TRUE(skill->IsCoolingDown());
  EXPECT_FALSE(skill->IsReadyToRelease());
  StepFor(0.2);
  EXPECT_FALSE(skill->IsCoolingDown());
  EXPECT_TRUE(skill->IsReadyToRelease());
  EXPECT_EQ(readies, 1);

  container.Resolve<TutorialSystem>()->CompleteTutorial(TutorialType::UltimateSkillRelease);
  skill->ResetUp(Level(4, 25));
  EXPECT_EQ(initialized, 1) << "a set-up again announces nothing";
  EXPECT_FLOAT_EQ(skill->CoolDownInterval(), 25);

  container.Resolve<PrivilegeSystem>()->AddPrivilege(PrivilegeType::UltimateSkillChargeImmediate);
  skill->ResetUp(Level());
  // Even with the privilege the set-up begins in cooldown; the step that follows ends it and sends
  // the second ready signal.
  EXPECT_TRUE(skill->IsCoolingDown());
  Step();
  EXPECT_FALSE(skill->IsCoolingDown());
  EXPECT_EQ(readies, 2);

  // A charge while ready only lowers the count below zero.
  bus->Fire(UltimateSkillChargedSignal{1.0f});
  EXPECT_LT(skill->CoolDownInterval(), 0);
  // The ready signal marks the change from cooling down to ready. The skill was ready already, so
  // the count stays at 2.
  Step();
  EXPECT_EQ(readies, 2);

  // Stopping and reviving leave the cooldown alone.
  ASSERT_TRUE(skill->ReleaseMagic());
  skill->ResetState();
  StepFor(1);
  EXPECT_TRUE(skill->IsCoolingDown());
  // The release started the cooldown at 20 s and one second has passed; the tolerance covers the
  // length of a frame.
  EXPECT_NEAR(skill->CoolDownInterval(), 19, 0.05);
}

TEST_F(BlackHoleTest, AReleaseRisesGrowsHoldsShrinksAndHides) {
  SetUpReady();
  // The hole does not exist until the first release makes it.
  EXPECT_EQ(skill->Hole(), nullptr);
  ASSERT_TRUE(skill->ReleaseMagic());
  BlackHole* hole = skill->Hole();
  ASSERT_NE(hole, nullptr) << "made and released in one call";
  EXPECT_TRUE(hole->IsReleasing());
  EXPECT_TRUE(skill->IsReleasing());
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(releases, std::vector<bool>{true});
  // The cooldown starts with the release, not when the hole has gone.
  EXPECT_FLOAT_EQ(skill->CoolDownInterval(), 20);
  // The radius is worked out for the full size, scale 3 times the trigger's radius of 1, while the
  // hole itself still has its initial scale.
  EXPECT_FLOAT_EQ(hole->EffectRadius(), 3);
  EXPECT_FLOAT_EQ(hole->GetTransform().Position().y, -6);
  EXPECT_FLOAT_EQ(hole->GetTransform().LocalScale().x, BlackHoleMagic::InitialScale);

  // The rise is over by 1.05 s and the growth by 1.6 s. With the 2.6 s further down, a release is
  // finished after a little over 4.2 s, which is why other tests step 4.5 s to outlast one.
  StepFor(1.05);
  EXPECT_NEAR(hole->GetTransform().Position().y, 0, 1e-3);
  StepFor(0.55);
  EXPECT_NEAR(hole->GetTransform().LocalScale().x, 3, 1e-3);

  // The cooldown cut short by a charge: a tap restarts it and leaves the running release alone.
  bus->Fire(UltimateSkillChargedSignal{1.0f});
  Step();
  EXPECT_FALSE(skill->IsCoolingDown());
  EXPECT_EQ(readies, 1) << "no ready signal while the hole acts";
  // The call returns false and accepted stays at 1, yet it is not without effect: the cooldown
  // runs again.
  EXPECT_FALSE(skill->ReleaseMagic());
  EXPECT_TRUE(skill->IsCoolingDown());
  EXPECT_EQ(accepted, 1);

  StepFor(2.6);  // hold of 2 s and the shrink
  EXPECT_FALSE(hole->IsReleasing());
  EXPECT_FALSE(hole->GetGameObject().ActiveSelf());
  EXPECT_EQ(releases, (std::vector<bool>{true, false}));
}

TEST_F(BlackHoleTest, PullsMinionsInAndHurtsEveryEnemyInReachFiveTimesASecond) {
  SetUpReady();
  // Measured from the centre of the screen, with a reach of 3, these stand 1.5, 0.05 and 5 units
  // away: pulled, too close to be pulled, and out of reach.
  Minion* near = MinionAt({1.5f, 0});
  Minion* centre = MinionAt({0.05f, 0});
  Minion* far = MinionAt({5, 0});
  ASSERT_TRUE(skill->ReleaseMagic());
  StepFor(1.6);  // risen to the centre and grown
  // Damage taken during the rise is left out by counting from here.
  const double before = Lost(centre);
  const glm::vec3 centreAt = centre->GetTransform().Position();
  StepFor(1.0);
  // Five ticks of 4 make 20; the tolerance lets one tick more or less fall into the second,
  // depending on where it begins.
  EXPECT_NEAR(Lost(centre) - before, 5 * 4, 4.01) << "a tick every 0.2 s of 4";
  EXPECT_DOUBLE_EQ(Lost(near), Lost(centre)) << "both were in reach from the first frame";
  EXPECT_EQ(Lost(far), 0);
  EXPECT_LT(glm::length(glm::vec2(near->GetTransform().Position())), 0.2f) << "pulled in to the centre";
  EXPECT_FLOAT_EQ(centre->GetTransform().Position().x, centreAt.x) << "inside the dead zone: not pulled";
  EXPECT_FLOAT_EQ(far->GetTransform().Position().x, 5) << "out of reach";
}

TEST_F(BlackHoleTest, ADamageTickSurvivesItsTargetsDyingInTheMiddleOfIt) {
  SetUpReady();
  // Three minions in reach: one dies of the tick, and its death takes another with it before the tick has
  // reached it, as a burst of a dying minion would. The third must take exactly one hit per tick.
  MinionAt({0.5f, 0}, 3);
  // This one has health to spare and would outlive the tick; only the callback below ends its
  // life.
  Minion* doomed = MinionAt({-0.5f, 0});
  Minion* sturdy = MinionAt({0, 0.5f});
  engine::Ref<Minion> doomedLife(doomed);
  // The Ref is false once that life has ended, so a later kill cannot end it twice.
  onKill = [&] {
    if (doomedLife) doomedLife->BeKilled(MinionKilledType::BySelf);
  };
  ASSERT_TRUE(skill->ReleaseMagic());
  double sturdyLost = 0;
  // Stepping frame by frame and stopping at the first kill reads the loss before a second tick can
  // add to it. The limit of 60 ends the loop if nothing dies.
  for (int frame = 0; frame < 60 && kills.empty(); ++frame) {
    Step();
    sturdyLost = Lost(sturdy);
  }
  ASSERT_EQ(kills.size(), 2u);
  // The weak minion, with 3 health against a tick of 4, falls to the spell first; the other death
  // follows from it.
  EXPECT_EQ(kills[0], MinionKilledType::ByStelvane);
  EXPECT_EQ(kills[1], MinionKilledType::BySelf);
  EXPECT_DOUBLE_EQ(sturdyLost, 4) << "the one tick, whatever died around it";
  // Both dead minions have left the hole's set of enemies and only the sturdy one remains.
  EXPECT_EQ(skill->Hole()->EnemiesInRange().Count(), 1u);
  EXPECT_FALSE(doomedLife);
  EXPECT_EQ(minions->ActiveCount(), 1u);

  // One tick interval, so the loss goes from 4 to 8.
  StepFor(0.2);
  EXPECT_DOUBLE_EQ(Lost(sturdy), 8) << "the next tick goes on";
  EXPECT_EQ(kills.size(), 2u) << "nobody died twice";
}

TEST_F(BlackHoleTest, OnceTheBattleIsOverTheHoleNeitherHurtsNorPullsButStillEnds) {
  SetUpReady();
  // Stands beside the hole's way up from -6 to 0, at the nearest 1.5 units from it, so it would be
  // caught if the battle were still on.
  Minion* near = MinionAt({1.5f, -3});
  ASSERT_TRUE(skill->ReleaseMagic());
  // Set after the release, so the hole is already under way when the battle ends.
  container.Resolve<GamePlaySystem>()->SetState(GamePlayState::GameOver);
  skill->ResetState();  // the Stelvane died: the spell stops, its release goes on
  StepFor(4.5);
  EXPECT_EQ(Lost(near), 0);
  EXPECT_FLOAT_EQ(near->GetTransform().Position().x, 1.5f);
  EXPECT_EQ(releases, (std::vector<bool>{true, false}));
}

TEST_F(BlackHoleTest, TheDamageBuffReachesTheNextReleaseOnly) {
  SetUpReady();
  skill->AddDamageBuff();
  ASSERT_TRUE(skill->ReleaseMagic());
  BlackHole* hole = skill->Hole();
  // The setting is fixed at the release: the buff doubles 4 to 8, and removing it later does not
  // reach the running hole.
  EXPECT_DOUBLE_EQ(hole->Setting().Attack, 8);
  EXPECT_TRUE(hole->Setting().IsDamageUpgrade);
  skill->RemoveDamageBuff();
  EXPECT_DOUBLE_EQ(hole->Setting().Attack, 8) << "the release under way keeps its damage and look";
  StepFor(4.5);
  // The first release has ended but most of its 20 s cooldown is left; the charge cuts it short so
  // that a second release is possible.
  bus->Fire(UltimateSkillChargedSignal{1.0f});
  Step();
  ASSERT_TRUE(skill->ReleaseMagic());
  EXPECT_EQ(skill->Hole(), hole) << "one hole, kept";
  EXPECT_DOUBLE_EQ(hole->Setting().Attack, 4);
  EXPECT_FALSE(hole->Setting().IsDamageUpgrade);

  // A Ref can still be tested after its object is gone, which the plain pointer cannot.
  engine::Ref<BlackHole> kept(hole);
  scene.Destroy(&skill->GetGameObject());
  Step();
  EXPECT_FALSE(kept) << "the hole goes with its spell";
}

}  // namespace
}  // namespace stelvane
