#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.hpp"
#include "spells/frost_area/frost_area.hpp"
#include "spells/frost_area/frost_area_magic.hpp"

#include "field_spell_fixture.hpp"

namespace stelvane {
namespace {

class FrostAreaTest : public FieldSpellFixture {
 protected:
  FrostAreaTest() {
    Open({"GamePlay/Magic/FrostArea.prefab", "GamePlay/Magic/Magic_8.prefab"}, {0, -6, 0});
    magic = MakeSpell<FrostAreaMagic>("GamePlay/Magic/Magic_8.prefab", stelvane);
  }

  /// Damage per tick, seconds between areas, the slow's length and its cut of the speed rate, rising at
  /// `speed` units a second.
  static MagicSetting Level(double damage = 4, float interval = 2, float slowTime = 1.5f, float slowRate = 0.5f,
                            int speed = 10) {
    return Setting(8,
                   {{1, damage, "Damage"},
                    {2, interval, "AttackInterval"},
                    {3, slowTime, "ChargingTime"},
                    {4, slowRate, "DamageFrequency"}},
                   std::vector<MagicProperty>{{1, std::int32_t{speed}, ""}});
  }

  FrostAreaMagic* magic = nullptr;
};

TEST_F(FrostAreaTest, AnAreaRisesFromTheStelvaneAndIsReturnedALittleAfterItLeavesTheField) {
  magic->SetUp(Level(4, 2, 1.5f, 0.5f, 4));
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_FALSE(magic->ReleaseMagic()) << "once an interval";
  ASSERT_EQ(magic->Areas().size(), 1u);
  FrostArea* area = magic->Areas()[0];
  EXPECT_FLOAT_EQ(area->GetTransform().Position().y, -6);
  EXPECT_TRUE(area->GetGameObject().Find("effectTransform")->ActiveSelf());
  StepFor(1);
  EXPECT_NEAR(area->GetTransform().Position().y, -2, 0.01f) << "straight up at its speed";
  EXPECT_FLOAT_EQ(area->TimeLeft(), 0) << "no limit while in the field";
  // The top of the field is at 9.6: out after about 3.9 s, and returned 1.5 s later.
  StepFor(3);
  EXPECT_FLOAT_EQ(area->TimeLeft(), 0);
  StepFor(1);
  EXPECT_GT(area->TimeLeft(), 0);
  EXPECT_LT(area->TimeLeft(), FrostArea::TimeToLive);
  StepFor(1.5);
  EXPECT_TRUE(area->IsDestroyed());
  EXPECT_TRUE(magic->Areas().empty());

  // The properties buff sets the interval to 1.6 s, also for a level that releases faster.
  magic->ResetUp(Level(4, 1.2f));
  magic->AddPropertiesBuff();
  EXPECT_FLOAT_EQ(magic->AttackInterval(), 1.6f);
  magic->RemovePropertiesBuff();
  EXPECT_FLOAT_EQ(magic->AttackInterval(), 1.2f);
}

TEST_F(FrostAreaTest, AnAreaHurtsWhatItTouchesFiveTimesASecondAndSlowsTheMinions) {
  magic->SetUp(Level(4, 10, 1.5f, 0.5f, 1));
  Minion* inside = MinionAt({0.5f, -5});
  Minion* slowed = MinionAt({-0.5f, -5});
  Minion* away = MinionAt({4, -5});
  Step();
  slowed->ApplySlow(3, 0.2f);
  magic->AddDamageBuff();
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_TRUE(magic->Areas()[0]->GetGameObject().Find("effectUpTransform")->ActiveSelf());
  StepFor(1.0);
  EXPECT_NEAR(Lost(inside), 5 * 8, 8.01) << "about five ticks of double damage";
  EXPECT_DOUBLE_EQ(Lost(slowed), Lost(inside));
  EXPECT_DOUBLE_EQ(Lost(away), 0);
  EXPECT_FLOAT_EQ(inside->SpeedRate(), 0.5f);
  EXPECT_FLOAT_EQ(slowed->SpeedRate(), 0.8f) << "a slow already running stands";

  // Moved out of the area: no more hits.
  inside->GetTransform().SetPosition({4, -3, 0});
  Step();
  const double lost = Lost(inside);
  StepFor(0.6);
  EXPECT_DOUBLE_EQ(Lost(inside), lost);
}

TEST_F(FrostAreaTest, TheStelvanesDeathInTheMiddleOfATickReturnsEveryArea) {
  magic->SetUp(Level(4, 0.1f, 1.5f, 0.5f, 1));
  Minion* sturdy = MinionAt({0.4f, -5});
  MinionAt({-0.4f, -5}, 4);  // dies at its first hit, and its death kills the Stelvane
  Step();
  onKill = [this] { magic->ResetState(); };
  ASSERT_TRUE(magic->ReleaseMagic());
  StepFor(0.12);
  ASSERT_TRUE(magic->ReleaseMagic());  // two areas over both minions before the first tick
  EXPECT_EQ(magic->Areas().size(), 2u);
  for (int frame = 0; frame < 60 && kills.empty(); ++frame) Step();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_TRUE(magic->Areas().empty());
  EXPECT_EQ(magic->Pool()->ActiveCount(), 0u);
  EXPECT_FALSE(magic->ReleaseMagic());
  const double lost = Lost(sturdy);
  StepFor(1);
  EXPECT_DOUBLE_EQ(Lost(sturdy), lost);
}

}  // namespace
}  // namespace stelvane
