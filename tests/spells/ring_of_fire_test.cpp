#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "spells/ring_of_fire/ring_of_fire_magic.hpp"
#include "spells/ring_of_fire/single_fire.hpp"

#include "field_spell_fixture.hpp"

namespace stelvane {
namespace {

class RingOfFireTest : public FieldSpellFixture {
 protected:
  RingOfFireTest() {
    Open({"GamePlay/Magic/SingleFire.prefab", "GamePlay/Magic/Magic_5.prefab"}, {0, -3, 0});
    ring = MakeSpell<RingOfFireMagic>("GamePlay/Magic/Magic_5.prefab", stelvane);
  }

  /// Damage per hit, flames, ring radius and relight time, turning at the spell's 100 degrees a second.
  static MagicSetting Level(double damage = 5, int fires = 3, float radius = 1.5f, float relight = 2) {
    return Setting(5,
                   {{1, damage, "Damage"},
                    {2, std::int32_t{fires}, "BulletCount"},
                    {3, radius, "BulletSize"},
                    {4, relight, "ChargingTime"}},
                   std::vector<MagicProperty>{{1, std::int32_t{100}, ""}});
  }
  /// The angle of a flame about the Stelvane, in degrees from 0 to 360.
  float AngleOf(const SingleFire* fire) const {
    const glm::vec3 at = fire->GetTransform().Position() - stelvane->GetTransform().Position();
    const float degrees = std::atan2(at.y, at.x) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  static bool IsLit(const SingleFire* fire) {
    return fire->GetComponent<engine::Collider>()->Enabled() &&
           (fire->GetGameObject().Find("effect")->ActiveSelf() || fire->GetGameObject().Find("effectUp")->ActiveSelf());
  }

  /// Frames of the game while the Stelvane shoots: the ring is turned inside each.
  void Shoot(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      Step();
      ring->ReleaseMagic();
    }
  }

  RingOfFireMagic* ring = nullptr;
};

TEST_F(RingOfFireTest, FlamesAreSpacedEvenlyAndTheRingTurnsOnlyWhileShooting) {
  ring->SetUp(Level());
  ASSERT_EQ(ring->Fires().size(), 3u);
  Shoot(0.1);
  std::vector<SingleFire*> fires = ring->Fires();
  for (std::size_t i = 0; i < fires.size(); ++i) {
    EXPECT_NEAR(AngleOf(fires[i]), 10 + 120.0f * static_cast<float>(i), 0.05f) << i;
    EXPECT_NEAR(glm::length(fires[i]->GetTransform().Position() - stelvane->GetTransform().Position()), 1.5f, 1e-4f);
  }

  // Not shooting: the flames follow the Stelvane without turning.
  const float before = AngleOf(fires[0]);
  stelvane->GetTransform().SetPosition({1, -2, 0});
  StepFor(0.5);
  EXPECT_NEAR(AngleOf(fires[0]), before, 0.01f);
  Shoot(0.5);
  EXPECT_NEAR(AngleOf(fires[0]), before + 100.0f * 0.5f, 0.05f) << "turned by game time";

  // Two more flames with the properties buff, spaced again by their number; its end takes the last two.
  ring->AddPropertiesBuff();
  ASSERT_EQ(ring->Fires().size(), 5u);
  EXPECT_FLOAT_EQ(ring->Fires()[4]->GetSetting().ReplenishInterval, RingOfFireMagic::ReplenishIntervalBuff);
  ring->ReleaseMagic();
  fires = ring->Fires();
  EXPECT_NEAR(std::fmod(AngleOf(fires[1]) - AngleOf(fires[0]) + 360, 360), 72, 0.05f);
  ring->RemovePropertiesBuff();
  EXPECT_EQ(ring->Fires(), std::vector<SingleFire*>(fires.begin(), fires.begin() + 3));
  EXPECT_FLOAT_EQ(ring->Fires()[0]->GetSetting().ReplenishInterval, 2);
  EXPECT_EQ(ring->Pool()->ActiveCount(), 3u);
}

TEST_F(RingOfFireTest, AFlameHitsEachTargetPerTickAndGoesOutAtItsTenthHit) {
  ring->SetUp(Level(5, 1));
  std::vector<Minion*> targets = {MinionAt({1.5f, -3}), MinionAt({1.6f, -3}), MinionAt({1.4f, -3})};
  Step();                // the minions come on screen and can be hit; then the ring brings its flame to them
  ring->ReleaseMagic();  // the one flame at angle 0: (1.5, -3)
  SingleFire* fire = ring->Fires()[0];
  double lost = 0;
  for (int frame = 0; frame < 120 && !fire->IsReplenishing(); ++frame) Step();
  ASSERT_TRUE(fire->IsReplenishing());
  for (Minion* minion : targets) lost += Lost(minion);
  EXPECT_DOUBLE_EQ(lost, 10 * 5) << "three ticks of three and a fourth cut short after the tenth hit";
  EXPECT_FALSE(IsLit(fire));
  EXPECT_EQ(fire->HitCount(), 0);

  StepFor(1.9);
  for (Minion* minion : targets) lost -= Lost(minion);
  EXPECT_DOUBLE_EQ(lost, 0) << "out: touches nothing";
  StepFor(0.2);
  EXPECT_TRUE(IsLit(fire)) << "lit again after its relight time";
  StepFor(0.1);
  for (Minion* minion : targets) lost -= Lost(minion);
  EXPECT_LT(lost, 0) << "and burning";

  // With the damage buff every flame burns double at once, in its hotter look; with the properties buff it
  // is back almost at once.
  ring->AddDamageBuff();
  ring->AddPropertiesBuff();
  EXPECT_DOUBLE_EQ(fire->GetSetting().DamageAmount, 10);
  EXPECT_TRUE(fire->GetGameObject().Find("effectUp")->ActiveSelf());
  EXPECT_FALSE(fire->GetGameObject().Find("effect")->ActiveSelf());
  for (int frame = 0; frame < 120 && !fire->IsReplenishing(); ++frame) Step();
  ASSERT_TRUE(fire->IsReplenishing());
  Step();
  Step();
  EXPECT_FALSE(fire->IsReplenishing());
}

TEST_F(RingOfFireTest, TheStelvanesDeathInTheMiddleOfATickPutsTheRingAwayAndTheReviveLightsItAgain) {
  ring->SetUp(Level(5, 3));
  ring->AddDamageBuff();
  // A minion that dies at its first hit, and whose death kills the Stelvane, beside another that the same
  // tick would reach after it: the death puts every flame back in the pool in mid-walk.
  Minion* sturdy = MinionAt({1.6f, -3});
  MinionAt({1.5f, -3}, 5);
  Step();
  ring->ReleaseMagic();
  onKill = [this] { ring->ResetState(); };
  engine::Ref<SingleFire> flame(ring->Fires()[0]);
  for (int frame = 0; frame < 30 && kills.empty(); ++frame) Step();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_FALSE(flame) << "pooled: its life in the ring is over";
  EXPECT_TRUE(ring->Fires().empty());
  EXPECT_EQ(ring->Pool()->ActiveCount(), 0u);
  const double sturdyLost = Lost(sturdy);
  EXPECT_LE(sturdyLost, 10);
  StepFor(1);
  EXPECT_DOUBLE_EQ(Lost(sturdy), sturdyLost) << "nothing burns while the Stelvane is down";

  // The revive lights the ring with the values still in force.
  onKill = nullptr;
  ring->RestorativeRelease();
  ASSERT_EQ(ring->Fires().size(), 3u);
  for (SingleFire* fire : ring->Fires()) {
    EXPECT_DOUBLE_EQ(fire->GetSetting().DamageAmount, 10);
    EXPECT_EQ(fire->HitCount(), 0);
    EXPECT_TRUE(fire->EnemiesInRange().Targets().empty());
  }
  ring->ReleaseMagic();
  StepFor(0.5);
  EXPECT_GT(Lost(sturdy), sturdyLost);
}

TEST_F(RingOfFireTest, ALaterBattleTopsTheRingUpAndTheSpellTakesItsFlamesWithIt) {
  ring->SetUp(Level(5, 2));
  ring->ResetState();
  ring->ResetUp(Level(7, 4));
  ASSERT_EQ(ring->Fires().size(), 4u);
  EXPECT_DOUBLE_EQ(ring->Fires()[0]->GetSetting().DamageAmount, 7);
  std::vector<engine::Ref<SingleFire>> flames;
  for (SingleFire* fire : ring->Fires()) flames.emplace_back(fire);
  scene.Destroy(&ring->GetGameObject());
  Step();
  for (const auto& flame : flames) EXPECT_FALSE(flame);
  EXPECT_EQ(stelvaneContainer->TryResolve<SingleFire::SingleFirePool>(RingOfFireMagic::PoolId), nullptr);
}

}  // namespace
}  // namespace stelvane
