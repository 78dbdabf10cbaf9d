#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "battle/enemy/enemy_system.hpp"
#include "battle/minion/minion_waves.hpp"
#include "spells/magic_missile/magic_missile.hpp"
#include "spells/magic_missile/magic_missile_magic.hpp"

#include "field_spell_fixture.hpp"

namespace stelvane {
namespace {

/// The wave controller as the enemy system sees it: the minions a test placed.
class PlacedWaves final : public MinionWaves {
 public:
  // The test places its minions itself, so the wave controls do nothing and only Minions() gives a
  // real answer.
  void StartGame(const MinionSpawnSetting&) override {}
  void UpdateSetting(const MinionSpawnSetting&) override {}
  void ReSpawn() override {}
  void ResetState() override {}
  const std::vector<Minion*>& Minions() const override { return minions; }
  void SpeedDown() override {}
  void ResetSpeed() override {}
  void SpeedUp() override {}
  void IncreaseSize() override {}
  void ResetSize() override {}
  void SetKnockBack(bool) override {}
  // Killed minions stay in this list, as no test takes them out. The spell is thus also tested
  // against entries that are no longer alive.
  std::vector<Minion*> minions;
};

class MagicMissileTest : public FieldSpellFixture {
 protected:
  // Both bindings come before Open(), because Open() starts the container.
  MagicMissileTest() {
    container.BindInstance<MinionWaves>(&waves);
    container.Bind<EnemySystem>();
    Open({"GamePlay/Magic/MagicMissile.prefab", "GamePlay/Magic/Magic_6.prefab"}, {0, -6, 0});
    magic = MakeSpell<MagicMissileMagic>("GamePlay/Magic/Magic_6.prefab", stelvane);
  }

  /// Damage, seconds between volleys and slots, flying at the spell's 10 units a second.
  static MagicSetting Level(double damage = 7, float interval = 2, int slots = 4) {
    return Setting(6, {{1, damage, "Damage"}, {2, interval, "AttackInterval"}, {3, std::int32_t{slots}, "BulletCount"}},
                   std::vector<MagicProperty>{{1, std::int32_t{10}, ""}});
  }
  // Spawns the minion and also enters it in the wave list. One made with MinionAt alone would be
  // missing from what the enemy system is given.
  Minion* Enemy(glm::vec2 at, double hp = 1000) {
    Minion* minion = MinionAt(at, hp);
    waves.minions.push_back(minion);
    return minion;
  }
  /// The x of every slot a missile of this spell started from, in firing order.
  std::vector<float> Slots() const {
    // Reads the starting position kept in the setting, not where the missile is now. Missiles
    // already returned are no longer listed.
    std::vector<float> slots;
    for (MagicMissile* missile : magic->Missiles()) slots.push_back(missile->GetSetting().Position.x);
    return slots;
  }

  PlacedWaves waves;
  MagicMissileMagic* magic = nullptr;
};

TEST_F(MagicMissileTest, AVolleyFiresPairsFromTheInnerSlotsOutwardsATenthOfASecondApart) {
  // A volley without an enemy fires nothing, so one stands far enough up that the missiles are
  // still in flight at the checks.
  Enemy({0, 6});
  magic->SetUp(Level());
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_EQ(Slots(), (std::vector<float>{-1, 1})) << "the first pair in the call";
  MagicMissile* early = magic->Missiles()[0];
  magic->AddDamageBuff();
  EXPECT_DOUBLE_EQ(early->GetSetting().Attack, 7) << "in flight: its own values";
  magic->RemoveDamageBuff();
  EXPECT_FALSE(magic->ReleaseMagic()) << "once an interval";
  StepFor(0.1);
  EXPECT_EQ(Slots(), (std::vector<float>{-1, 1, -2, 2}));
  // Half a second has not passed, but a third pair would have been due at 0.2 s.
  StepFor(0.3);
  EXPECT_EQ(magic->Missiles().size(), 4u) << "no third pair";

  // The properties buff adds an outer pair; the damage buff reaches the missiles fired from then on.
  StepFor(1.7);
  // By now 0.1 + 0.3 + 1.7 = 2.1 s have passed since the release, just over the interval of 2.
  magic->AddPropertiesBuff();
  magic->AddDamageBuff();
  const std::size_t before = magic->Missiles().size();
  ASSERT_TRUE(magic->ReleaseMagic());
  // Three pairs leave at 0, 0.1 and 0.2 s, so 0.25 s is enough for all six.
  StepFor(0.25);
  const std::vector<MagicMissile*> missiles = magic->Missiles();
  ASSERT_EQ(missiles.size() - before, 6u);
  EXPECT_FLOAT_EQ(missiles.back()->GetSetting().Position.x, 3);
  // The last pair left under the damage buff, with 7 * 2 = 14.
  EXPECT_DOUBLE_EQ(missiles.back()->GetSetting().Attack, 14);
  EXPECT_TRUE(missiles.back()->GetSetting().IsDamageUpgrade);
}

TEST_F(MagicMissileTest, MissilesTurnAtALimitedRateHitTheirTargetAndAreReturned) {
  Minion* target = Enemy({4, -2});
  magic->SetUp(Level(7, 10, 2));
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  ASSERT_EQ(magic->Missiles().size(), 2u);
  // Missiles are listed in firing order, left slot before right, so index 1 is the one from x = 1.
  MagicMissile* right = magic->Missiles()[1];
  EXPECT_EQ(right->AttackTarget(), target);
  float rotation = right->GetTransform().Rotation();
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    const float turned = std::fabs(right->GetTransform().Rotation() - rotation);
    // The rotation speed is per second and a frame lasts 1/60 s; the small extra allows for
    // rounding.
    EXPECT_LE(turned, MagicMissileMagic::MissileRotationSpeed / 60 + 1e-3f) << frame;
    rotation = right->GetTransform().Rotation();
  }
  EXPECT_LT(rotation, -10) << "the target lies to the right: a clockwise turn";
  StepFor(2);
  EXPECT_DOUBLE_EQ(Lost(target), 14) << "both missiles, once each";
  EXPECT_TRUE(magic->Missiles().empty()) << "returned at the hit";
  EXPECT_EQ(magic->Pool()->ActiveCount(), 0u);
}

TEST_F(MagicMissileTest, AMissileWhoseTargetDiedTakesTheEnemyNearestToItsSlotAndEndsWhenNoneIsLeft) {
  Minion* first = Enemy({-1, 5});
  magic->SetUp(Level(7, 10, 2));
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  MagicMissile* left = magic->Missiles()[0];
  ASSERT_EQ(left->AttackTarget(), first);
  StepFor(0.3);
  // The first target dies and goes back to its pool; of two others, the missile takes the one nearer to the
  // slot it left, not the one nearer to itself, and never the dead minion's next life.
  const glm::vec3 at = left->GetTransform().Position();
  // Straight above the left slot, whose x is -1, and low down, close to where the missile started.
  Minion* nearSlot = Enemy({-1, -4.5f});
  // Placed from the missile's present position, so the test does not depend on the exact path
  // flown so far.
  Minion* nearMissile = Enemy({at.x - 1.5f, at.y + 1});
  Step();  // both come on screen
  first->BeKilled(MinionKilledType::BySelf);
  Step();
  ASSERT_EQ(magic->Missiles().size(), 2u);
  EXPECT_EQ(left->AttackTarget(), nearSlot);
  EXPECT_NE(left->AttackTarget(), nearMissile);

  // With both gone the missiles must end without a hit, and the pool must get them back.
  nearSlot->BeKilled(MinionKilledType::BySelf);
  nearMissile->BeKilled(MinionKilledType::BySelf);
  Step();
  EXPECT_TRUE(magic->Missiles().empty()) << "nothing left to chase";
  EXPECT_EQ(magic->Pool()->ActiveCount(), 0u);

  // With no enemy on the field a volley fires nothing.
  StepFor(10);
  // The release still counts as made, and returns true, although the volley finds no target.
  ASSERT_TRUE(magic->ReleaseMagic());
  StepFor(0.2);
  EXPECT_TRUE(magic->Missiles().empty());
}

TEST_F(MagicMissileTest, AResetReturnsTheMissilesInFlightAndTheVolleyUnderWayGoesOn) {
  Enemy({0, 8});
  magic->SetUp(Level(7, 2, 4));
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  // A copy, because the reset empties the spell's own list and the old missiles are checked
  // afterwards.
  const std::vector<MagicMissile*> first = magic->Missiles();
  magic->ResetState();
  for (MagicMissile* missile : first) EXPECT_TRUE(missile->IsDestroyed());
  EXPECT_TRUE(magic->Missiles().empty());
  StepFor(0.1);
  // The first pair, from -1 and 1, was returned by the reset, so only the later pair is listed.
  EXPECT_EQ(Slots(), (std::vector<float>{-2, 2})) << "the second pair of the volley";
  EXPECT_FALSE(magic->ReleaseMagic()) << "stopped until the revive";
  magic->RestorativeRelease();
  EXPECT_TRUE(magic->ReleaseMagic()) << "a stop clears the next attack time";
}

TEST_F(MagicMissileTest, AnOddNumberOfSlotsIsRefusedAndTheSpellStaysSilent) {
  Enemy({0, 8});
  // The inner handler checks the message and throws again, so that the outer macro can still check
  // the type.
  EXPECT_THROW(
      {
        try {
          magic->SetUp(Level(7, 2, 3));
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "SlotNum must be even");
          throw;
        }
      },
      std::invalid_argument);
  // The refusal comes before the spell counts as initialized, which keeps ReleaseMagic silent from
  // then on.
  EXPECT_FALSE(magic->IsInitialized());
  EXPECT_FALSE(magic->ReleaseMagic());
  StepFor(1);
  EXPECT_TRUE(magic->Missiles().empty());

  // A usable row later, for the next battle, brings it back.
  magic->ResetUp(Level(7, 2, 2));
  // ResetUp works although no SetUp ever completed, and two slots mean one pair, fired within the
  // call.
  EXPECT_TRUE(magic->ReleaseMagic());
  EXPECT_EQ(magic->Missiles().size(), 2u);
}

}  // namespace
}  // namespace stelvane
