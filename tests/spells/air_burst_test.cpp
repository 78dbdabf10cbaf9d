/*
 * Checks the air burst spell on a small field of minions: who is struck and pushed, how often it
 * may fire, how its look follows the radius, and what the buffs change. The tests set the spell up
 * with a level, place minions at known distances, and move time on by steps between releases. A
 * release works at once, so its damage and pushes are read straight after the call.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "battle/minion/minion_push_handler.hpp"
#include "engine/render/camera_impulse.hpp"
#include "spells/air_burst/air_burst.hpp"
#include "spells/air_burst/air_burst_magic.hpp"

#include "field_spell_fixture.hpp"

namespace stelvane {
namespace {

class AirBurstTest : public FieldSpellFixture {
 protected:
  AirBurstTest() {
    Open({"GamePlay/Magic/AirBurst.prefab", "GamePlay/Magic/Magic_7.prefab"}, {0, -3, 0});
    magic = MakeSpell<AirBurstMagic>("GamePlay/Magic/Magic_7.prefab", stelvane);
  }

  /// Damage, seconds between bursts and radius.
  static MagicSetting Level(double damage = 9, float interval = 2, float radius = 2.6f) {
    return Setting(7, {{1, damage, "Damage"}, {2, interval, "AttackInterval"}, {3, radius, "BulletSize"}});
  }
  // CurrentEffect changes with the damage buff, so the look is fetched anew on each call and must
  // not be kept across a buff.
  glm::vec3 LookScale() const { return magic->Burst()->CurrentEffect()->GetTransform().LocalScale(); }
  bool LookShown() const { return magic->Burst()->CurrentEffect()->ActiveSelf(); }

  AirBurstMagic* magic = nullptr;
};

TEST_F(AirBurstTest, ABurstStrikesAndThrowsBackWhatIsInReachOnceAnInterval) {
  magic->SetUp(Level());
  ASSERT_NE(magic->Burst(), nullptr) << "made at the set-up, under the spell";
  EXPECT_EQ(magic->Burst()->GetGameObject().Parent(), &magic->GetGameObject());
  // The spell is centred on (0, -3) with a radius of 2.6, so these three stand 0, 2 and 4 units
  // away.
  Minion* centre = MinionAt({0, -3});
  Minion* near = MinionAt({2, -3});
  Minion* far = MinionAt({4, -3});
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_DOUBLE_EQ(Lost(centre), 9);
  EXPECT_DOUBLE_EQ(Lost(near), 9);
  EXPECT_DOUBLE_EQ(Lost(far), 0) << "beyond the radius";
  // A minion at the very centre has no outward direction. The check allows it to count as pushed
  // as long as its speed is zero.
  EXPECT_FALSE(centre->PushHandler().IsPushing() && glm::length(centre->PushHandler().Velocity()) > 0)
      << "at the centre: a push of no speed";
  ASSERT_TRUE(near->PushHandler().IsPushing());
  EXPECT_FLOAT_EQ(near->PushHandler().Velocity().x, AirBurst::InitialPushSpeed) << "straight outwards";
  EXPECT_TRUE(LookShown());
  EXPECT_TRUE(impulse->Shaking());

  EXPECT_FALSE(magic->ReleaseMagic());
  // The steps of 1.15, 0.1 and 0.8 s add up to 2.05 s: the look goes between 1.15 and 1.25 s, and
  // the 2 s interval is over by the second burst.
  StepFor(1.15);
  EXPECT_TRUE(LookShown());
  StepFor(0.1);
  EXPECT_FALSE(LookShown()) << "hidden 1.2 s after it showed";
  StepFor(0.8);
  EXPECT_TRUE(magic->ReleaseMagic());
  EXPECT_DOUBLE_EQ(Lost(centre), 18);

  // Stopped at death until the revive.
  magic->ResetState();
  EXPECT_FALSE(magic->ReleaseMagic());
  // No time passes after the last burst, so the release that follows also shows that a revive does
  // not wait out the interval.
  magic->RestorativeRelease();
  EXPECT_TRUE(magic->ReleaseMagic());
}

TEST_F(AirBurstTest, TheLookScalesWithTheRadiusAndTheBuffsChangeRadiusDamageAndLook) {
  // The picture is drawn for a radius of 2.6, so 5.2 / 2.6 gives a scale of 2.
  magic->SetUp(Level(9, 2, 5.2f));
  const glm::vec3 template_ = magic->Burst()->GetGameObject().Find("effectTransform")->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(template_.x, 2) << "twice the size of the radius the picture is drawn for";
  magic->ResetUp(Level(9, 2, 2.6f));
  EXPECT_FLOAT_EQ(LookScale().x, 1);

  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  ASSERT_TRUE(LookShown());
  magic->AddPropertiesBuff();
  EXPECT_FLOAT_EQ(magic->BurstRange(), 3.1f);
  EXPECT_FLOAT_EQ(magic->Burst()->Setting().BurstRange, 3.1f);
  EXPECT_FALSE(LookShown()) << "hidden until the next burst";
  EXPECT_NEAR(LookScale().x, 3.1f / 2.6f, 1e-5f);

  magic->AddDamageBuff();
  EXPECT_EQ(magic->Burst()->CurrentEffect()->Name(), "effectUpTransform");
  EXPECT_NEAR(LookScale().x, 3.1f / 2.6f, 1e-5f) << "the stormier look takes the normal look's scale";
  // At 2.9 units this minion is outside the plain radius of 2.6 and inside the buffed 3.1, so a
  // hit proves the wider reach; 18 is twice the damage of 9.
  Minion* edge = MinionAt({2.9f, -3});
  StepFor(2.05);
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_DOUBLE_EQ(Lost(edge), 18) << "reached by the wider blast, at double damage";

  magic->RemovePropertiesBuff();
  magic->RemoveDamageBuff();
  EXPECT_FLOAT_EQ(magic->BurstRange(), 2.6f);
  EXPECT_EQ(magic->Burst()->CurrentEffect()->Name(), "effectTransform");
  EXPECT_FLOAT_EQ(LookScale().x, 1);
}

TEST_F(AirBurstTest, ABurstSurvivesADeathThatTakesTheNextTargetWithIt) {
  magic->SetUp(Level());
  // The first minion struck dies, and its death sends the second back to its pool before the burst reaches it:
  // the second's next life, respawned at once, is neither struck nor pushed by this burst.
  Minion* first = MinionAt({1, -3}, 5);
  Minion* second = MinionAt({-1, -3});
  Step();
  engine::Ref<Minion> secondLife(second);
  bool respawned = false;
  onKill = [&] {
    // The Ref turns false once the life it was taken for has ended, so a later kill does not run
    // the rest again.
    if (!secondLife) return;
    secondLife->BeKilled(MinionKilledType::BySelf);
    // The new life stands 1.2 units away, well in reach, so a burst that knew its targets only by
    // address would strike it.
    respawned = MinionAt({-1.2f, -3}) == second;
  };
  (void)first;
  ASSERT_TRUE(magic->ReleaseMagic());
  ASSERT_EQ(kills.size(), 2u);
  ASSERT_TRUE(respawned) << "the pool gave the same object its next life";
  EXPECT_DOUBLE_EQ(Lost(second), 0) << "a new life";
  EXPECT_FALSE(second->PushHandler().IsPushing());
  StepFor(2.1);
  EXPECT_TRUE(magic->ReleaseMagic());
}

}  // namespace
}  // namespace stelvane
