/*
 * Puts minions on the field of the battle scene and checks what the behaviour of their kind does
 * to hit points, scale, velocity, visible parts and kill counts. One fixture holds a method for
 * each scenario, and a parameterised test runs Begin, one of those methods and a last look at the
 * logged errors. A second fixture attaches a spell to the Stelvane and fights a crowd of mixed
 * kinds with it, and the spell tests build on that. Time is stepped by hand with Frames and
 * Seconds, so a check made straight after an action sees its immediate effect.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/minion/behaviours/life_steal.hpp"
#include "battle/minion/behaviours/minion_absorbed_handler.hpp"
#include "battle/minion/behaviours/player_evasion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/stelvane/stelvane_debuff.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template_loader.hpp"
#include "framework/composition/presentation.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/magic_property.hpp"
#include "spells/magic_setting.hpp"

#include "minion_behaviour_scene_fixture.hpp"

namespace stelvane {
namespace {

// The kinds of the catalogue, by the one behaviour each carries.
constexpr int kWisp = 1;
constexpr int kDasher = 2;
constexpr int kPuffer = 3;
constexpr int kShellback = 4;
constexpr int kBudder = 5;
constexpr int kPopseed = 6;
constexpr int kMender = 7;
constexpr int kGulper = 8;
constexpr int kSipper = 9;
constexpr int kBumper = 10;
constexpr int kBoomcap = 11;
constexpr int kSwellhorn = 12;
constexpr int kChaser = 13;
constexpr int kDodger = 14;
constexpr int kChillmote = 15;
constexpr int kBudling = 16;

// Declared ahead because the two types need each other: the case names the fixture in its
// callable, and the fixture takes the case as its parameter type in its base list.
class MinionBehaviourSceneTest;
struct BehaviourCase {
  const char* name;
  // Holds a pointer to a member function of the fixture; std::function calls it on the fixture
  // object passed in, so a scenario needs no wrapper.
  std::function<void(MinionBehaviourSceneTest&)> run;
};

// Each behaviour on its shipped kind, in the shipped battle scene with its Stelvane, contacts and effects.
class MinionBehaviourSceneTest : public MinionBehaviourSceneFixture, public testing::WithParamInterface<BehaviourCase> {
 protected:
  MinionBehaviourSceneTest() : MinionBehaviourSceneFixture("behaviours") {}

  // A part that does not exist and a part that is switched off both answer false. A false result
  // alone therefore does not show that the name is right; most scenarios also expect true for the
  // same part at another moment.
  static bool Active(Minion* minion, const char* part) {
    engine::GameObject* object = minion->GetGameObject().Find(part);
    return object && object->ActiveInHierarchy();
  }
  static double Hp(Minion* minion) { return minion->GetHealth().CurrentHealth(); }
  // Matches on the kind of debuff and on its strength together: a minion slow with a multiplier
  // other than 0.8 does not count. The tolerance is there because the multiplier is a float.
  bool StelvaneSlowed() const {
    const auto& debuffs = stelvane->Debuffs();
    return std::any_of(debuffs.begin(), debuffs.end(), [](const StelvaneDebuff& debuff) {
      return debuff.DebuffType == StelvaneDebuffType::MinionSlow && std::abs(debuff.Multiplier - 0.8f) < 1e-6f;
    });
  }

 public:
  // The scenarios are public because the instantiation further down takes their addresses from
  // outside the class. In this one all three minions start from 50 of 100 hit points, so a change
  // can only come from a heal and the one out of reach shows up as an unchanged 50.
  void Healer() {
    Minion* mender = Spawn(kMender, {0, 2}, 100, 0, 180, 1.5f);
    Minion* near = Spawn(kWisp, {4.9f, 7.2f});      // 7.2 from the mender, inside 5 x its scale of 1.5
    Minion* far = Spawn(kBudling, {-4.5f, -5.0f});  // 8.3 away: its body lies outside the reach
    for (Minion* minion : {mender, near, far}) minion->GetHealth().TakeDamage(50);
    // The looks at 0.9 s, 1.1 s and 2.1 s lie on either side of the one second interval: no heal
    // yet, then one, then two. With 2 hit points a heal that reads 50, 52, 54.
    Seconds(0.9);
    EXPECT_DOUBLE_EQ(Hp(mender), 50) << "the first heal comes one interval after the spawn";
    Seconds(0.2);
    EXPECT_NEAR(Hp(mender), 52, 1e-6) << "itself, by 2 % of its own maximum";
    EXPECT_NEAR(Hp(near), 52, 1e-6);
    EXPECT_DOUBLE_EQ(Hp(far), 50);
    EXPECT_TRUE(Active(mender, "healEffect"));
    Shot("mender");
    Seconds(1);
    EXPECT_NEAR(Hp(mender), 54, 1e-6) << "once a second";
  }

  // Takes one swallower through its cases in order, and the order matters: the 80 hit points
  // reached by the first swallow are the baseline that the later, failed swallows must leave
  // alone.
  void Swallow() {
    Minion* gulper = Spawn(kGulper, {0, 2});
    Minion* prey = Spawn(kWisp, {3, 2}, 30);
    auto* handler = prey->GetComponent<MinionAbsorbedHandler>();
    ASSERT_TRUE(handler);
    Frames(2);
    Place(prey, {0.5f, 2});
    Frames(2);
    EXPECT_FALSE(handler->IsBeingAbsorbed()) << "a whole swallower swallows nothing";
    // Moved out of contact before the swallower is hurt; left where it was, the prey could be
    // taken while the next checks are still about the two swallowers.
    Place(prey, {3, 2});
    Frames(2);

    gulper->GetHealth().TakeDamage(50);
    // Both swallowers are hurt and overlap, so each is ready to swallow and has a body in contact.
    // That neither is being absorbed is then down to their kind and not to full health or
    // distance.
    Minion* other = Spawn(kGulper, {0.4f, 2.4f});
    other->GetHealth().TakeDamage(50);
    Frames(2);
    EXPECT_FALSE(other->GetComponent<MinionAbsorbedHandler>()->IsBeingAbsorbed())
        << "swallowers never swallow each other";
    EXPECT_FALSE(gulper->GetComponent<MinionAbsorbedHandler>()->IsBeingAbsorbed());
    // Sent away so that only one hungry swallower is near the prey; otherwise the heal expected
    // below could go to the wrong one.
    Place(other, {-3, 5});
    Frames(2);

    Place(prey, {0.5f, 2});
    Frames(2);
    ASSERT_TRUE(handler->IsBeingAbsorbed());
    Frames(12);
    EXPECT_TRUE(Active(prey, "swallowAnimation"));
    Shot("gulper");
    // A Ref turns false when the minion it refers to is gone, which the raw pointer cannot tell.
    // It is taken while the prey is still there, since afterwards the pointer must not be
    // followed.
    Ref<Minion> preyLife(prey);
    Seconds(1.5);
    EXPECT_FALSE(preyLife) << "gone once the swallow has played";
    EXPECT_EQ(CountKills(MinionKilledType::BySelf), 1);
    // The swallower was at 50 after the damage and the prey had 30 left, so 50 + 30 = 80.
    EXPECT_DOUBLE_EQ(Hp(gulper), 80) << "healed by what the prey had left";

    // A prey killed otherwise while it is being swallowed heals nobody.
    Minion* shot = Spawn(kWisp, {-0.5f, 2}, 30);
    Frames(2);
    ASSERT_TRUE(shot->GetComponent<MinionAbsorbedHandler>()->IsBeingAbsorbed());
    // Far more than the 30 hit points it has, so it dies by damage in the middle of the swallow.
    // The wait that follows is as long as the one that completed the first swallow, which leaves
    // time for a wrong heal or a second BySelf kill to show.
    shot->GetHealth().TakeDamage(1000);
    Seconds(1.5);
    EXPECT_DOUBLE_EQ(Hp(gulper), 80);
    EXPECT_EQ(CountKills(MinionKilledType::BySelf), 1);

    // A swallow whose swallower leaves play first comes to nothing: the prey stays, and no later life of the
    // swallower is healed by it.
    Minion* second = Spawn(kBudling, {0.5f, 2}, 30);
    Frames(2);
    auto* secondHandler = second->GetComponent<MinionAbsorbedHandler>();
    ASSERT_TRUE(secondHandler->IsBeingAbsorbed());
    // Removes the swallower by a kill that is neither damage nor a swallow, while the prey is
    // still marked as being absorbed. The handler has to notice that its swallower is gone and
    // clear its own state and animation.
    gulper->BeKilled(MinionKilledType::ByOutOfBoundary);
    Frames(2);
    EXPECT_FALSE(secondHandler->IsBeingAbsorbed());
    EXPECT_FALSE(Active(second, "swallowAnimation"));
    Ref<Minion> secondLife(second);
    // The first swallow was over after this same wait, so a prey still alive at its end shows that
    // the swallow was really dropped and not just delayed.
    Seconds(1.5);
    EXPECT_TRUE(secondLife) << "not removed by a dropped swallow";
    EXPECT_EQ(CountKills(MinionKilledType::BySelf), 1);
  }

  // The drainer is hurt first because one with full health takes no target. It then stays without
  // a target until something other than itself is on the field.
  void Drain() {
    Minion* sipper = Spawn(kSipper, {0, 2});
    auto* steal = sipper->GetComponent<LifeSteal>();
    sipper->GetHealth().TakeDamage(50);
    Frames(3);
    EXPECT_FALSE(steal->Target()) << "alone";
    EXPECT_FALSE(Active(sipper, "lifeStealEffect"));

    Spawn(kSipper, {2, 2}, 1000);  // whole, so it drains nothing itself
    // Both candidates have 1000 hit points, so the amount drained in a second is the same
    // whichever one is chosen. The scenario does not rely on which that is and works out the
    // chosen one from the pointer.
    Minion* a = Spawn(kWisp, {-2, 2}, 1000);
    Minion* b = Spawn(kBudling, {0, 4.5f}, 1000);
    Frames(2);
    Health* target = steal->Target();
    ASSERT_TRUE(target);
    EXPECT_TRUE(target == &a->GetHealth() || target == &b->GetHealth()) << "never another drainer";
    EXPECT_TRUE(Active(sipper, "lifeStealEffect"));
    // Both values are read after the target is known, because the drain may already have begun in
    // the frames before; only the differences over the next second are compared.
    const double before = target->CurrentHealth();
    const double self = Hp(sipper);
    Seconds(1);
    const double drained = before - target->CurrentHealth();
    // 2 % of 1000 is 20. The tolerance of 0.5 leaves room for one frame more or less, which at 60
    // frames a second is about 0.33.
    EXPECT_NEAR(drained, 20, 0.5) << "2 % of the target's maximum a second";
    // The drainer gains what the target loses. It stands near 50 of 100 hit points, so a gain of
    // about 20 does not run into its maximum and the two numbers can be equal.
    EXPECT_NEAR(Hp(sipper) - self, drained, 1e-9);
    Shot("sipper");

    // The target leaves play: the drain lets go of it at once and looks again.
    Minion* drained_minion = target == &a->GetHealth() ? a : b;
    // Looked at in two steps: after one frame the old target must be let go, and two frames later
    // the remaining candidate must have taken its place.
    drained_minion->Dispose();
    Frames(1);
    EXPECT_NE(steal->Target(), &drained_minion->GetHealth());
    Frames(2);
    Minion* left = drained_minion == a ? b : a;
    EXPECT_EQ(steal->Target(), &left->GetHealth());
  }

  // The two start 4 apart and close at 1 + 1 = 2 units a second, so without a collision their
  // centres would meet after 2 s. At 2.2 s the signs of both x velocities must have swapped, and a
  // head-on hit must add no vertical part.
  void Bump() {
    Minion* a = Spawn(kBumper, {-2, 2}, 100, 1, 270);  // heading right
    Minion* b = Spawn(kBumper, {2, 2}, 100, 1, 90);    // heading left
    ASSERT_GT(a->MoveVelocity().x, 0);
    Seconds(2.2);
    EXPECT_LT(a->MoveVelocity().x, 0) << "turned back by the other";
    EXPECT_GT(b->MoveVelocity().x, 0);
    EXPECT_NEAR(a->MoveVelocity().y, 0, 1e-5);
  }

  void Explode() {
    // At scale 2 the circle reaches 6: the Stelvane 4.8 away is inside it, though a minion of scale 1 would miss.
    Minion* near = Spawn(kBoomcap, {3, -2}, 100, 0, 180, 2);
    Minion* far = Spawn(kBoomcap, {-3, 1});
    engine::GameObject* circle = near->GetGameObject().Find("dangerCircle");
    ASSERT_TRUE(circle);
    // This is the local scale, about 1.22. It does not contain the minion's own scale of 2, which
    // is what doubles the reach from 3 to 6.
    EXPECT_NEAR(circle->GetTransform().LocalScale().x, 3 / 2.45f, 1e-5);
    Seconds(0.5);
    const float alpha = circle->GetComponent<engine::SpriteRenderer>()->GetColor().a;
    EXPECT_GT(alpha, 0.35f) << "the circle flickers";
    EXPECT_LT(alpha, 0.8f);
    Shot("boomcap");

    far->BeKilled(MinionKilledType::ByOutOfBoundary);
    Frames(2);
    EXPECT_EQ(deaths, 0) << "a minion that leaves the field does not explode";
    // It stands about 2.2 from the Stelvane, inside the reach of 3 that a boomcap of scale 1 has.
    // An explosion here would kill, so zero deaths shows that a swallowed boomcap does not go off.
    Minion* swallowed = Spawn(kBoomcap, {1, -4});
    swallowed->BeKilled(MinionKilledType::BySelf);
    Frames(2);
    EXPECT_EQ(deaths, 0);

    // This one does die by damage, but 7.6 is beyond its reach of 3, so the count must stay at
    // zero. The large one follows, and its reach of 6 takes in the Stelvane.
    Spawn(kBoomcap, {-3, 1})->GetHealth().TakeDamage(1000);  // 7.6 away from the Stelvane
    Frames(2);
    EXPECT_EQ(deaths, 0);
    near->GetHealth().TakeDamage(1000);
    Frames(2);
    EXPECT_EQ(deaths, 1);
    Frames(8);
    Shot("boomcap_blast");
    Frames(12);
    EXPECT_TRUE(host->GetContainer().Resolve<VFXSystem>()->FindPool("MinionDeathExplosion"));
  }

  // The offspring are checked with no frame stepped after the killing blow, so they have to be
  // spawned within the call that deals the damage.
  void SplitOnDeath() {
    Minion* parent = Spawn(kPopseed, {0, 3}, 400, 2);
    Frames(2);
    // Copied before the blow, because the parent must not be asked for its position once it has
    // died.
    const glm::vec3 at = parent->GetTransform().Position();
    parent->GetHealth().TakeDamage(1000);
    // A copy of the list, not a reference: the kill further down changes the live list while this
    // one is still used to pick the victim.
    const std::vector<Minion*> offspring = waves->Minions();
    ASSERT_EQ(offspring.size(), 3u);
    for (Minion* child : offspring) {
      const MinionSetting& setting = child->Setting();
      EXPECT_EQ(setting.MinionId, kPopseed);
      // The float 0.02f is slightly less than 0.02, so in double precision the product is about
      // 7.9999998. That is why the next check can ask for less than 8; a product rounded to 8
      // would fail both.
      EXPECT_DOUBLE_EQ(setting.HP, 400 * static_cast<double>(0.02f));
      EXPECT_LT(setting.HP, 8);
      EXPECT_FLOAT_EQ(setting.Speed, 4);
      EXPECT_FLOAT_EQ(setting.Scale, 0.5f);
      EXPECT_FLOAT_EQ(child->ScaleHandler().CurrentScale(), 1) << "shown at the parent's spawn scale";
      EXPECT_FALSE(setting.EnableBehavior);
      EXPECT_FALSE(child->CanKnockBack());
      EXPECT_NEAR(glm::distance(child->GetTransform().Position(), at), 0, 0.2f);
    }
    offspring[0]->GetHealth().TakeDamage(1000);
    EXPECT_EQ(waves->Minions().size(), 2u) << "offspring never split again";
  }

  // The splits are due every five seconds of a minion's life, so the counts are taken just before
  // 5 s, at 5.5 s and at 10.5 s. The one killed at 4.9 s must add nothing.
  void SplitOverTime() {
    Spawn(kBudder, {0, 3});
    Minion* shortLived = Spawn(kBudder, {-3, 3});
    Seconds(4.9);
    EXPECT_EQ(waves->Minions().size(), 2u);
    shortLived->GetHealth().TakeDamage(1000);
    Seconds(0.6);
    EXPECT_EQ(waves->Minions().size(), 4u) << "one split of three, from the one that lived";
    Seconds(5);
    // 4 + 3 = 7: only the first minion splits again at 10 s. The three offspring are five seconds
    // old by then as well, and if they split too the count would be higher.
    EXPECT_EQ(waves->Minions().size(), 7u);
  }

  // Fifty hits give 1 + 50 x 0.001 = 1.05. The growth adds up and does not compound, as 1.001 to
  // the power of 50 is about 1.0513 and outside the tolerance. The attack of 0 must not count
  // either, since a 51st step would give 1.051.
  void Grow() {
    Minion* horn = Spawn(kSwellhorn, {0, 3}, 1e6);
    for (int hit = 0; hit < 50; ++hit) horn->Target().BeAttacked(1);
    horn->Target().BeAttacked(0);
    EXPECT_NEAR(horn->ScaleHandler().CurrentScale(), 1.05f, 1e-4);
  }

  // The hits go through Target() and not straight to the health, because the immunity is checked
  // on the way an attack takes. They land at 9.8 s, 10.2 s and 12.2 s, so before, inside and after
  // the immune span: 990, still 990, then 980.
  void Immune() {
    Minion* shell = Spawn(kShellback, {0, 3}, 1000);
    Seconds(9.8);
    shell->Target().BeAttacked(10);
    EXPECT_DOUBLE_EQ(Hp(shell), 990);
    EXPECT_FALSE(Active(shell, "immunityMarker"));
    Seconds(0.4);
    EXPECT_TRUE(Active(shell, "immunityMarker"));
    shell->Target().BeAttacked(10);
    EXPECT_DOUBLE_EQ(Hp(shell), 990) << "immune from 10 s to 12 s";
    Shot("shellback");
    Seconds(2);
    EXPECT_FALSE(Active(shell, "immunityMarker"));
    shell->Target().BeAttacked(10);
    EXPECT_DOUBLE_EQ(Hp(shell), 980);
  }

  // Reads the origin scale at 7 s, 10.3 s, 14.8 s and 16.3 s: part of the way up, at the top,
  // still at the top, and back at 1. Each look keeps some distance from the moment a phase
  // changes.
  void Fluctuate() {
    Minion* puffer = Spawn(kPuffer, {0, 3});
    MinionScaleHandler& scale = puffer->ScaleHandler();
    Seconds(7);
    EXPECT_GT(scale.OriginScale(), 1);
    EXPECT_LT(scale.OriginScale(), 1.2f);
    Seconds(3.3);  // the growth has ended
    EXPECT_FLOAT_EQ(scale.OriginScale(), 1.2f);
    Seconds(4.5);
    EXPECT_FLOAT_EQ(scale.OriginScale(), 1.2f) << "held";
    Seconds(1.5);
    EXPECT_FLOAT_EQ(scale.OriginScale(), 1) << "back within a second of shrinking";
  }

  // The boost is checked with no frame stepped, so it must be in force from the spawn on: 2 x 1.2
  // = 2.4. The looks at 2.9 s and 3.1 s enclose its end at 3 s.
  void Rush() {
    Minion* dasher = Spawn(kDasher, {0, 3}, 100, 2);
    EXPECT_FLOAT_EQ(dasher->SpeedRate(), 1.2f);
    EXPECT_NEAR(glm::length(dasher->MoveVelocity()), 2.4f, 1e-5);
    EXPECT_TRUE(Active(dasher, "speedUpMark"));
    Seconds(2.9);
    EXPECT_FLOAT_EQ(dasher->SpeedRate(), 1.2f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(dasher->SpeedRate(), 1);
    EXPECT_FALSE(Active(dasher, "speedUpMark"));
  }

  // The two are 12 apart in height but only 0.5 sideways, and the evasion still starts, so the
  // sideways gap is what decides.
  void Evade() {
    Minion* dodger = Spawn(kDodger, {0.5f, 6}, 100, 1, 180);  // far above, level across the field
    Frames(2);
    EXPECT_TRUE(dodger->GetComponent<PlayerEvasion>()->IsEvading());
    EXPECT_NEAR(dodger->MoveVelocity().x, 1.5f, 1e-5) << "away from the Stelvane, on its left";
    EXPECT_NEAR(dodger->MoveVelocity().y, -1.5f, 1e-5);
    // Widens the sideways gap to about 4 while the height stays as it was. The evasion must then
    // end and give back the velocity of the spawn, speed 1 straight down.
    stelvane->GetTransform().SetLocalPosition({-3.5f, -6, 0});
    Frames(2);
    EXPECT_FALSE(dodger->GetComponent<PlayerEvasion>()->IsEvading());
    EXPECT_NEAR(dodger->MoveVelocity().x, 0, 1e-5);
    EXPECT_NEAR(dodger->MoveVelocity().y, -1, 1e-5);
  }

  // Both head left at speed 1. In half a second the near one has to go 0.5 down towards the
  // Stelvane, from (0, 0) to (0, -0.5), and the far one 0.5 left, from x = 3 to 2.5. The reach of
  // the behaviour thus lies between 6 and 8.
  void Seek() {
    Minion* chaser = Spawn(kChaser, {0, 0}, 100, 1, 90);    // 6 from the Stelvane, heading left
    Minion* aloof = Spawn(kChaser, {3, 1.5f}, 100, 1, 90);  // 8 away
    Seconds(0.5);
    EXPECT_NEAR(chaser->GetTransform().Position().x, 0, 0.05f) << "straight at the Stelvane";
    EXPECT_NEAR(chaser->GetTransform().Position().y, -0.5f, 0.05f);
    EXPECT_NEAR(aloof->GetTransform().Position().x, 2.5f, 0.05f) << "its own way";
    EXPECT_NEAR(aloof->GetTransform().Position().y, 1.5f, 0.05f);
  }

  // The second minion of the kind stays alive out of reach throughout. The debuff staying away
  // after the first one's death therefore also shows that a distant one neither keeps it nor
  // brings it back.
  void Slow() {
    Minion* chill = Spawn(kChillmote, {0, -1});  // 5 from the Stelvane
    Spawn(kChillmote, {0, 3});                   // 9 away
    Frames(2);
    EXPECT_TRUE(StelvaneSlowed());
    chill->GetHealth().TakeDamage(1000);
    EXPECT_FALSE(StelvaneSlowed()) << "lifted at once";
    Frames(2);
    EXPECT_FALSE(StelvaneSlowed());
  }
};

TEST_P(MinionBehaviourSceneTest, RunsOnItsKind) {
  Begin();
  // An ASSERT that fails inside a scenario returns from that method only, so the check of the
  // logged errors still runs afterwards.
  GetParam().run(*this);
  // The message is streamed only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Behaviours, MinionBehaviourSceneTest,
                         testing::Values(BehaviourCase{"MinionHealer", &MinionBehaviourSceneTest::Healer},
                                         BehaviourCase{"AbsorbOnContact", &MinionBehaviourSceneTest::Swallow},
                                         BehaviourCase{"LifeSteal", &MinionBehaviourSceneTest::Drain},
                                         BehaviourCase{"MinionCollision", &MinionBehaviourSceneTest::Bump},
                                         BehaviourCase{"DeathExplosion", &MinionBehaviourSceneTest::Explode},
                                         BehaviourCase{"DeathSplit", &MinionBehaviourSceneTest::SplitOnDeath},
                                         BehaviourCase{"MinionSplit", &MinionBehaviourSceneTest::SplitOverTime},
                                         BehaviourCase{"GrowOnHit", &MinionBehaviourSceneTest::Grow},
                                         BehaviourCase{"Invincibility", &MinionBehaviourSceneTest::Immune},
                                         BehaviourCase{"SizeFluctuation", &MinionBehaviourSceneTest::Fluctuate},
                                         BehaviourCase{"SpawnSpeedBoost", &MinionBehaviourSceneTest::Rush},
                                         BehaviourCase{"PlayerEvasion", &MinionBehaviourSceneTest::Evade},
                                         BehaviourCase{"PlayerSeeker", &MinionBehaviourSceneTest::Seek},
                                         BehaviourCase{"PlayerSlowdown", &MinionBehaviourSceneTest::Slow}),
                         [](const testing::TestParamInfo<BehaviourCase>& info) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // and underscores, so the names in the cases have to keep to that.
                           return std::string(info.param.name);
                         });

// Every kind at once in the shipped battle scene: pictures of them for a person to look at, and a battle under
// the fire ball with every behaviour on the field.
class MinionKindsSceneTest : public MinionBehaviourSceneFixture {
 protected:
  MinionKindsSceneTest() : MinionBehaviourSceneFixture("minion-kinds") {}

  /// The spell of the template at `address`, set up at `setting` on the Stelvane.
  MagicBase* Spell(const std::string& address, const MagicSetting& setting) {
    // Set by the callback through a reference to this local, so the callback has to run before the
    // function returns. The loop below gives it up to 60 frames and stops as soon as the template
    // is in.
    bool loaded = false;
    host->GetPresentation().GetTemplateLoader().Load(
        address, field->GetHandle(), [&](const engine::TemplateNode* node, const std::string&) { loaded = node; });
    for (int i = 0; i < 60 && !loaded; ++i) Frames(1);
    EXPECT_TRUE(loaded) << address;
    engine::GameObject& unit = stelvane->GetGameObject();
    // Uses the Stelvane's own container if it has one and the host's otherwise, so that the spell
    // is resolved in the scope of the unit that casts it.
    engine::Container* side = unit.GetContainer() ? unit.GetContainer() : &host->GetContainer();
    auto* magic =
        host->GetPresentation().GetInstantiator().Instantiate(address, &unit, side)->GetComponent<MagicBase>();
    // EXPECT and not ASSERT, as GoogleTest allows ASSERT only in functions that return void. A
    // missing component therefore comes back as null, and the callers must check the pointer.
    EXPECT_TRUE(magic) << address;
    if (magic) magic->SetUp(setting);
    return magic;
  }
  FireBallMagic* FireBall() {
    // The cast gives null both for a null spell and for a spell of another class, so the caller
    // needs only one check.
    return dynamic_cast<FireBallMagic*>(
        Spell("GamePlay/Magic/Magic_1.prefab",
              Level(1, {{1, 40.0, "Damage"}, {2, 0.25f, "AttackInterval"}, {3, std::int32_t{3}, "BulletCount"}})));
  }
  static MagicSetting Level(int magicId, std::vector<MagicProperty> properties) {
    MagicSetting setting;
    setting.MagicId = magicId;
    setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
    setting.ConstantProperties = std::vector<MagicProperty>{{1, std::int32_t{10}, ""}};
    return setting;
  }

  /// Twelve seconds of a battle with two of every kind on the field and one more every second and a half,
  /// the Stelvane swaying under them and releasing `magic` every frame, as it does while it shoots.
  void FightEveryBehaviour(MagicBase& magic, const std::string& picture) {
    // A fixed seed gives the same draws on each run of a build, so the kill counts expected by the
    // callers do not depend on chance from one run to the next.
    engine::Random random(7);
    const auto spawnAny = [&](int kind) {
      const glm::vec2 at{random.Range(-3.5f, 3.5f), random.Range(2.0f, 8.0f)};
      Minion* minion = Spawn(kind, at, 160, random.Range(0.8f, 2.0f), random.Range(150, 211));
      // These two kinds do nothing at full health, so they start with 20 of their 160 hit points
      // missing to have their behaviour take part in the battle.
      if (minion && (kind == kGulper || kind == kSipper)) minion->GetHealth().TakeDamage(20);
    };
    for (int round = 0; round < 2; ++round) {
      for (int kind = 1; kind <= KindCount; ++kind) spawnAny(kind);
    }
    for (int frame = 0; frame < 12 * 60; ++frame) {
      // Swings between x = -3 and x = 3; one full swing takes 2 pi x 90, about 565 frames or a
      // little over nine seconds, so the battle covers more than one.
      stelvane->GetTransform().SetLocalPosition({3 * std::sin(frame / 90.0f), -6, 0});
      magic.ReleaseMagic();
      // True at frames 0, 90, 180 and so on up to 630, which adds eight minions to the ones placed
      // before the loop.
      if (frame % 90 == 0) spawnAny(1 + random.Range(0, KindCount));
      Frames(1, frame == 6 * 60);
      if (frame == 6 * 60) Shot(picture);
    }
  }
};

TEST_F(MinionKindsSceneTest, EveryKindShowsWhatItDoes) {
  Begin();
  stelvane->SetInvincible(true);
  std::vector<Minion*> kinds;
  for (int kind = 1; kind <= KindCount; ++kind) {
    // Four to a row, counted from zero. Kind 8 gives column 3 and row 1, so it stands at x = -3.6
    // + 7.2 = 3.6 and y = 7 - 2.6 = 4.4.
    const int column = (kind - 1) % 4;
    const int row = (kind - 1) / 4;
    kinds.push_back(Spawn(kind, {-3.6f + 2.4f * column, 7 - 2.6f * row}, 100));
  }
  // The list is filled in order of kind, so kind k sits at index k - 1. The swallower and the
  // drainer are hurt because at full health they would have nothing to show, and the swallower
  // gets a small prey beside it.
  kinds[kGulper - 1]->GetHealth().TakeDamage(40);
  kinds[kSipper - 1]->GetHealth().TakeDamage(40);
  Spawn(kWisp, kinds[kGulper - 1]->GetTransform().Position() + glm::vec3(0.7f, -0.5f, 0), 30);
  Frames(20);
  Shot("kinds");
  Seconds(10);
  Shot("kinds_later");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MinionKindsSceneTest, ABattleWithEveryBehaviourUnderFireBallsEndsClean) {
  Begin();
  stelvane->SetInvincible(true);
  FireBallMagic* magic = FireBall();
  ASSERT_TRUE(magic);
  FightEveryBehaviour(*magic, "battle");
  EXPECT_GT(CountKills(MinionKilledType::ByStelvane), 10);

  // A fire ball kills a boomcap beside the Stelvane, whose blast kills the Stelvane in the middle of the hit.
  const glm::vec3 body = stelvane->GetTransform().Position();
  // Walks a copy, because disposing of a minion can change the list that the waves keep. Clearing
  // the space around the Stelvane leaves the boomcap placed next as the nearest target for the
  // fire balls.
  for (Minion* minion : std::vector<Minion*>(waves->Minions())) {
    if (glm::distance(minion->GetTransform().Position(), body) < 4) minion->Dispose();
  }
  // 2.4 above the Stelvane is inside the reach of 3 of a boomcap of scale 1, and with 1 hit point
  // a single hit sets it off.
  Minion* bomb = Spawn(kBoomcap, {body.x, body.y + 2.4f}, 1);
  Ref<Minion> bombLife(bomb);
  // Only now, with the neighbours gone and the boomcap in place, can the Stelvane die, so the one
  // death counted below is the work of that blast.
  stelvane->SetInvincible(false);
  for (int i = 0; i < 60 && deaths == 0; ++i) {
    magic->ReleaseMagic();
    Frames(1);
  }
  EXPECT_FALSE(bombLife) << "the fire ball got it";
  EXPECT_EQ(deaths, 1);
  // Three more seconds let fire balls and effects still under way run out; none of them may report
  // a second death or log an error.
  Frames(3 * 60);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(host->GetContainer().Resolve<VFXSystem>()->FindPool("MinionDeathExplosion"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every other spell in the same battle: each one's ticks, pools and lists meet every behaviour (splits, swallows,
// blasts, shells, heals) and the battle ends with no error. The levels are the test's own, strong enough to kill.
struct SpellCase {
  std::string name;
  std::string address;
  int magicId;
  std::vector<MagicProperty> properties;
};

// GoogleTest prints the parameter of a test through this operator; without it the report would
// show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SpellCase& spell) { return out << spell.name; }

class EverySpellSceneTest : public MinionKindsSceneTest, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(EverySpellSceneTest, ABattleWithEveryBehaviourEndsClean) {
  Begin();
  stelvane->SetInvincible(true);
  // The reference stays valid for the whole test, since GoogleTest keeps the parameter. Address
  // and magic id belong together and come from the same case.
  const SpellCase& spell = GetParam();
  MagicBase* magic = Spell(spell.address, Level(spell.magicId, spell.properties));
  ASSERT_TRUE(magic);
  FightEveryBehaviour(*magic, "battle_" + spell.name);
  EXPECT_GT(CountKills(MinionKilledType::ByStelvane), 3) << spell.name;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The number of a property has a meaning only within its spell: 2 is the attack interval for
// IceSpike but the bullet count for RingOfFire. The type of each literal is part of the value too,
// as ChargingTime is a float for RingOfFire and FrostArea but a whole number for BlackHole.
INSTANTIATE_TEST_SUITE_P(
    Spells, EverySpellSceneTest,
    ::testing::Values(
        SpellCase{"IceSpike",
                  "GamePlay/Magic/Magic_2.prefab",
                  2,
                  {{1, 40.0, "Damage"},
                   {2, 0.3f, "AttackInterval"},
                   {3, std::int32_t{30}, "ScatteringAngle"},
                   {4, 1.5f, "Duration"}}},
        SpellCase{
            "WindBlade",
            "GamePlay/Magic/Magic_3.prefab",
            3,
            {{1, 30.0, "Damage"}, {2, 0.4f, "AttackInterval"}, {3, 1.5f, "BulletSize"}, {4, 0.3f, "DamageFrequency"}}},
        SpellCase{
            "LaserBeam",
            "GamePlay/Magic/Magic_4.prefab",
            4,
            {{1, 20.0, "Damage"}, {2, 1.0f, "AttackInterval"}, {3, 0.8f, "Duration"}, {4, 0.2f, "DamageFrequency"}}},
        SpellCase{"RingOfFire",
                  "GamePlay/Magic/Magic_5.prefab",
                  5,
                  {{1, 30.0, "Damage"},
                   {2, std::int32_t{4}, "BulletCount"},
                   {3, 1.5f, "BulletSize"},
                   {4, 2.0f, "ChargingTime"}}},
        SpellCase{"MagicMissile",
                  "GamePlay/Magic/Magic_6.prefab",
                  6,
                  {{1, 40.0, "Damage"}, {2, 0.4f, "AttackInterval"}, {3, std::int32_t{4}, "BulletCount"}}},
        SpellCase{"AirBurst",
                  "GamePlay/Magic/Magic_7.prefab",
                  7,
                  {{1, 40.0, "Damage"}, {2, 0.6f, "AttackInterval"}, {3, 6.0f, "BulletSize"}}},
        SpellCase{"FrostArea",
                  "GamePlay/Magic/Magic_8.prefab",
                  8,
                  {{1, 30.0, "Damage"},
                   {2, 0.8f, "AttackInterval"},
                   {3, 1.5f, "ChargingTime"},
                   {4, 0.3f, "DamageFrequency"}}},
        SpellCase{"BlackHole",
                  "GamePlay/Magic/Magic_9.prefab",
                  9,
                  {{1, 40.0, "Damage"},
                   {2, std::int32_t{3}, "ChargingTime"},
                   {3, 3.0f, "BulletSize"},
                   {4, 3.0f, "Duration"}}}),
    [](const ::testing::TestParamInfo<SpellCase>& info) { return info.param.name; });

}  // namespace
}  // namespace stelvane
