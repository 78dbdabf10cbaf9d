#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "battle/spell_scene_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "spells/air_burst/air_burst.hpp"
#include "spells/air_burst/air_burst_magic.hpp"
#include "spells/behaviour/magic_base.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/frost_area/frost_area_magic.hpp"
#include "spells/ice_spike/ice_spike.hpp"
#include "spells/ice_spike/ice_spike_magic.hpp"
#include "spells/laser_beam/laser_beam.hpp"
#include "spells/laser_beam/laser_beam_magic.hpp"
#include "spells/magic_missile/magic_missile.hpp"
#include "spells/magic_missile/magic_missile_magic.hpp"
#include "spells/ring_of_fire/ring_of_fire_magic.hpp"
#include "spells/ring_of_fire/single_fire.hpp"
#include "spells/wind_blade/wind_blade.hpp"
#include "spells/wind_blade/wind_blade_magic.hpp"

namespace stelvane {
namespace {

class SpellRhythmTest;

/// One spell as the table runs it: its shipped template at a level of the test's own, where a minion is sure
/// to be hit and where one is sure to be missed, and what one release does to the first.
struct SpellRow {
  std::string name;
  std::string address;
  MagicSetting setting;
  double damage = 0;
  /// Releases when the spell is released every frame for `RhythmSeconds`, from a stop.
  int releases = 0;
  /// Hits on the minion in reach from one release of a fresh spell.
  int hitsPerRelease = 1;
  /// Whether every later release hits it exactly once too; a spell whose tick timer carries over from one
  /// release to the next may hit it once more or less.
  bool oneHitLater = true;
  glm::vec2 inReach{0, 1};
  glm::vec2 outOfReach{3, 1};
  /// A picture that only the damage buff's look shows.
  std::string upgradedPicture;
  /// Turns the properties buff on, checks what it changes, and off again.
  std::function<void(SpellRhythmTest&, MagicBase&)> propertiesBuff;
  /// Puts the minion in reach back before a release is measured, for a spell that throws it away.
  std::function<void(Minion&)> settle;
};

std::ostream& operator<<(std::ostream& out, const SpellRow& row) { return out << row.name; }

MagicSetting Level(int magicId, std::vector<MagicProperty> properties, std::optional<int> speed = std::nullopt) {
  MagicSetting setting;
  setting.MagicId = magicId;
  setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
  if (speed) setting.ConstantProperties = std::vector<MagicProperty>{{1, std::int32_t{*speed}, ""}};
  return setting;
}

class SpellRhythmTest : public SpellSceneTest, public ::testing::WithParamInterface<SpellRow> {
 public:
  using BattlefieldSceneTest::Frames;
  static constexpr double RhythmSeconds = 3.0;
  static constexpr double MinionHp = 1e6;

  /// Releases the spell every frame for `seconds`, as the Stelvane does while it shoots.
  int Shoot(MagicBase& magic, double seconds) {
    int released = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      released += magic.ReleaseMagic();
      Frames(1);
    }
    return released;
  }
  /// The spell acts again from a stop, so that its next release comes at once.
  static void Restart(MagicBase& magic) {
    magic.ResetState();
    magic.RestorativeRelease();
  }
  template <typename T>
  std::vector<T*> Active() {
    std::vector<T*> found;
    for (std::size_t i = 0; i < host->GetScene().RootCount(); ++i) {
      std::vector<T*> below;
      host->GetScene().Root(i)->GetComponentsInChildren(below);
      for (T* component : below) {
        if (component->GetGameObject().ActiveInHierarchy()) found.push_back(component);
      }
    }
    return found;
  }
  bool Shows(const std::string& picture) {
    for (engine::SpriteRenderer* renderer : Active<engine::SpriteRenderer>()) {
      if (renderer->Image() == picture) return true;
    }
    return false;
  }
};

TEST_P(SpellRhythmTest, ReleasesReachesHurtsAndTakesBothBuffs) {
  const SpellRow& row = GetParam();
  MagicBase* magic = MakeSpell<MagicBase>(row.address, row.setting);
  ASSERT_TRUE(magic);
  Minion* near = SpawnMinion(row.inReach, MinionHp);
  Minion* far = SpawnMinion(row.outOfReach, MinionHp);
  Frames(40);  // templates and pictures arrive; the minions come on screen
  ASSERT_TRUE(near->IsAttackable() && far->IsAttackable());
  const auto lost = [](Minion* minion) { return MinionHp - minion->GetHealth().CurrentHealth(); };

  // Reach and damage: one release hits the minion in reach as often as the spell says, and not the other.
  ASSERT_TRUE(magic->ReleaseMagic());
  Frames(8);
  Frames(1, true);
  Shot(row.name);
  Frames(81);
  EXPECT_DOUBLE_EQ(lost(near), row.hitsPerRelease * row.damage);
  EXPECT_DOUBLE_EQ(lost(far), 0) << "out of reach";

  // Rhythm: released every frame from a stop, it acts once an interval, the first time at once.
  Restart(*magic);
  EXPECT_EQ(Shoot(*magic, RhythmSeconds), row.releases);
  Frames(90);

  // The damage buff doubles every hit and shows its own look; off again, hits are plain.
  magic->AddDamageBuff();
  Restart(*magic);
  if (row.settle) {
    row.settle(*near);
    Frames(1);
  }
  double before = lost(near);
  ASSERT_TRUE(magic->ReleaseMagic());
  Frames(6);
  EXPECT_TRUE(Shows(row.upgradedPicture)) << row.upgradedPicture;
  Frames(2);
  Frames(1, true);
  Shot(row.name + "_upgraded");
  Frames(81);
  const double doubled = lost(near) - before;
  EXPECT_GT(doubled, 0);
  EXPECT_DOUBLE_EQ(std::fmod(doubled, 2 * row.damage), 0) << doubled;
  if (row.oneHitLater) EXPECT_DOUBLE_EQ(doubled, 2 * row.damage);
  magic->RemoveDamageBuff();
  Restart(*magic);
  if (row.settle) {
    row.settle(*near);
    Frames(1);
  }
  before = lost(near);
  ASSERT_TRUE(magic->ReleaseMagic());
  Frames(90);
  EXPECT_FALSE(Shows(row.upgradedPicture));
  const double plain = lost(near) - before;
  EXPECT_GT(plain, 0);
  EXPECT_DOUBLE_EQ(std::fmod(plain, row.damage), 0) << plain;
  if (row.oneHitLater) EXPECT_DOUBLE_EQ(plain, row.damage);

  Frames(60);  // what the last release sent has ended
  Restart(*magic);
  row.propertiesBuff(*this, *magic);
  EXPECT_DOUBLE_EQ(lost(far), 0) << "out of reach";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

std::vector<SpellRow> Rows() {
  std::vector<SpellRow> rows;
  {
    SpellRow row;
    row.name = "FireBall";
    row.address = "GamePlay/Magic/Magic_1.prefab";
    row.damage = 7;
    row.setting =
        Level(1, {{1, row.damage, "Damage"}, {2, 0.45f, "AttackInterval"}, {3, std::int32_t{1}, "Count"}}, 10);
    row.releases = 7;  // at 0, 0.45, ... 2.7 s
    row.upgradedPicture = "GamePlay/Magic/fireball_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      // Two more balls to a volley, fanned into a row.
      magic.AddPropertiesBuff();
      ASSERT_TRUE(magic.ReleaseMagic());
      EXPECT_EQ(test.Active<FireBall>().size(), 3u);
      test.Frames(60);
      magic.RemovePropertiesBuff();
      SpellRhythmTest::Restart(magic);
      ASSERT_TRUE(magic.ReleaseMagic());
      EXPECT_EQ(test.Active<FireBall>().size(), 1u);
      test.Frames(60);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "IceSpike";
    row.address = "GamePlay/Magic/Magic_2.prefab";
    row.damage = 9;
    // A cone of 0 degrees and half a second of flight at 10 a second: straight up, five units far.
    row.setting = Level(2,
                        {{1, row.damage, "Damage"},
                         {2, 0.7f, "AttackInterval"},
                         {3, std::int32_t{0}, "ScatteringAngle"},
                         {4, 0.5f, "Duration"}},
                        10);
    row.releases = 5;  // at 0, 0.7, ... 2.8 s
    row.inReach = {0, -3.5f};
    row.outOfReach = {0, 2};  // straight above, past the end of a spike's flight
    row.upgradedPicture = "GamePlay/Magic/ice_spike_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      // One spike a frame in a cone of 60 degrees.
      magic.AddPropertiesBuff();
      EXPECT_EQ(test.Shoot(magic, 0.5), 30);
      float widest = 0;
      for (IceSpike* spike : test.Active<IceSpike>()) {
        const glm::vec3 way = spike->MoveDirection();
        widest = std::max(widest, std::abs(std::atan2(way.x, way.y)) * 57.29578f);
      }
      EXPECT_GT(widest, 15.0f);
      EXPECT_LE(widest, 30.001f);
      magic.RemovePropertiesBuff();
      test.Frames(60);
      SpellRhythmTest::Restart(magic);
      EXPECT_EQ(test.Shoot(magic, 1.0), 2) << "the level's interval again";
      for (IceSpike* spike : test.Active<IceSpike>()) EXPECT_FLOAT_EQ(spike->MoveDirection().x, 0);
      test.Frames(60);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "WindBlade";
    row.address = "GamePlay/Magic/Magic_3.prefab";
    row.damage = 5;
    // A tick every half second: the blade's timer has run past that by the time it meets the minion, which it
    // then cuts at once, and once only, since it has passed before the next tick.
    row.setting = Level(3,
                        {{1, row.damage, "Damage"},
                         {2, 0.55f, "AttackInterval"},
                         {3, 1.0f, "BulletSize"},
                         {4, 0.5f, "DamageFrequency"}},
                        10);
    row.releases = 6;  // at 0, 0.55, ... 2.75 s
    row.upgradedPicture = "GamePlay/Magic/wind_blade_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      magic.AddPropertiesBuff();
      ASSERT_TRUE(magic.ReleaseMagic());
      const std::vector<WindBlade*> blades = test.Active<WindBlade>();
      ASSERT_EQ(blades.size(), 1u);
      EXPECT_FLOAT_EQ(blades[0]->GetTransform().LocalScale().x, 1.5f);
      test.Frames(60);
      magic.RemovePropertiesBuff();
      SpellRhythmTest::Restart(magic);
      ASSERT_TRUE(magic.ReleaseMagic());
      EXPECT_FLOAT_EQ(test.Active<WindBlade>().at(0)->GetTransform().LocalScale().x, 1.0f);
      test.Frames(60);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "LaserBeam";
    row.address = "GamePlay/Magic/Magic_4.prefab";
    row.damage = 3;
    // On for 0.7 s with a tick every 0.3 s: ticks at its first frame and about 0.3 and 0.6 s on.
    row.setting = Level(
        4,
        {{1, row.damage, "Damage"}, {2, 1.3f, "AttackInterval"}, {3, 0.7f, "Duration"}, {4, 0.3f, "DamageFrequency"}});
    row.releases = 3;  // at 0, 1.3 and 2.6 s
    row.hitsPerRelease = 3;
    row.oneHitLater = false;
    row.upgradedPicture = "GamePlay/Magic/laser_beam_body_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      auto& laser = dynamic_cast<LaserBeamMagic&>(magic);
      magic.AddPropertiesBuff();
      ASSERT_TRUE(magic.ReleaseMagic());
      test.Frames(170);  // 2.8 s
      EXPECT_TRUE(laser.Beam()->IsAttacking()) << "on for 2.99 s";
      test.Frames(20);
      EXPECT_FALSE(laser.Beam()->IsAttacking());
      magic.RemovePropertiesBuff();
      SpellRhythmTest::Restart(magic);
      ASSERT_TRUE(magic.ReleaseMagic());
      test.Frames(45);
      EXPECT_FALSE(laser.Beam()->IsAttacking()) << "the level's duration again";
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "RingOfFire";
    row.address = "GamePlay/Magic/Magic_5.prefab";
    row.damage = 5;
    // Three flames 1.5 from the Stelvane, turning 120 degrees a second: the three seconds of shooting make one
    // whole turn, so the first flame comes back to the minion for every later release.
    row.setting = Level(5,
                        {{1, row.damage, "Damage"},
                         {2, std::int32_t{3}, "BulletCount"},
                         {3, 1.5f, "BulletSize"},
                         {4, 2.0f, "ChargingTime"}},
                        120);
    row.releases = 180;      // the ring turns in every frame that the Stelvane shoots
    row.hitsPerRelease = 8;  // a flame standing on it burns it five times a second
    row.oneHitLater = false;
    row.inReach = {1.5f, -6};
    row.upgradedPicture = "GamePlay/Magic/ring_of_fire_2.png";
    row.propertiesBuff = [](SpellRhythmTest&, MagicBase& magic) {
      auto& ring = dynamic_cast<RingOfFireMagic&>(magic);
      magic.AddPropertiesBuff();
      EXPECT_EQ(ring.Fires().size(), 5u);
      EXPECT_FLOAT_EQ(ring.Fires()[0]->GetSetting().ReplenishInterval, RingOfFireMagic::ReplenishIntervalBuff);
      magic.RemovePropertiesBuff();
      EXPECT_EQ(ring.Fires().size(), 3u);
      EXPECT_FLOAT_EQ(ring.Fires()[0]->GetSetting().ReplenishInterval, 2.0f);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "MagicMissile";
    row.address = "GamePlay/Magic/Magic_6.prefab";
    row.damage = 7;
    // One pair a volley; both slots are nearer to the minion in reach than to the other one.
    row.setting =
        Level(6, {{1, row.damage, "Damage"}, {2, 0.45f, "AttackInterval"}, {3, std::int32_t{2}, "BulletCount"}}, 10);
    row.releases = 7;  // at 0, 0.45, ... 2.7 s
    row.hitsPerRelease = 2;
    row.oneHitLater = false;
    row.outOfReach = {4.5f, 1};  // farther than the one in reach from every slot, the buff's outer pair too
    row.upgradedPicture = "GamePlay/Magic/magic_missile_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      // One more pair to a volley, from the slots two units out.
      magic.AddPropertiesBuff();
      ASSERT_TRUE(magic.ReleaseMagic());
      test.Frames(8);
      std::vector<float> slots;
      for (MagicMissile* missile : test.Active<MagicMissile>()) slots.push_back(missile->GetSetting().Position.x);
      std::sort(slots.begin(), slots.end());
      EXPECT_EQ(slots, (std::vector<float>{-2, -1, 1, 2}));
      test.Frames(90);
      magic.RemovePropertiesBuff();
      SpellRhythmTest::Restart(magic);
      ASSERT_TRUE(magic.ReleaseMagic());
      test.Frames(8);
      EXPECT_EQ(test.Active<MagicMissile>().size(), 2u);
      test.Frames(90);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "AirBurst";
    row.address = "GamePlay/Magic/Magic_7.prefab";
    row.damage = 9;
    row.setting = Level(7, {{1, row.damage, "Damage"}, {2, 0.7f, "AttackInterval"}, {3, 2.6f, "BulletSize"}});
    row.releases = 5;  // at 0, 0.7, ... 2.8 s
    row.inReach = {0, -4};
    row.upgradedPicture = "GamePlay/Magic/air_burst_2.png";
    row.settle = [inReach = row.inReach](Minion& minion) {
      minion.PushHandler().Stop();
      minion.GetTransform().SetPosition({inReach.x, inReach.y, 0});
    };
    row.propertiesBuff = [](SpellRhythmTest&, MagicBase& magic) {
      // A wider blast, with its look grown to match.
      auto& air = dynamic_cast<AirBurstMagic&>(magic);
      magic.AddPropertiesBuff();
      EXPECT_FLOAT_EQ(air.BurstRange(), 3.1f);
      EXPECT_NEAR(air.Burst()->CurrentEffect()->GetTransform().LocalScale().x, 3.1f / 2.6f, 1e-5f);
      magic.RemovePropertiesBuff();
      EXPECT_FLOAT_EQ(air.BurstRange(), 2.6f);
      EXPECT_FLOAT_EQ(air.Burst()->CurrentEffect()->GetTransform().LocalScale().x, 1.0f);
    };
    rows.push_back(row);
  }
  {
    SpellRow row;
    row.name = "FrostArea";
    row.address = "GamePlay/Magic/Magic_8.prefab";
    row.damage = 4;
    row.setting = Level(8,
                        {{1, row.damage, "Damage"},
                         {2, 0.8f, "AttackInterval"},
                         {3, 1.5f, "ChargingTime"},
                         {4, 0.3f, "DamageFrequency"}},
                        10);
    row.releases = 4;        // at 0, 0.8, 1.6 and 2.4 s
    row.hitsPerRelease = 2;  // an area passes over it in about a third of a second
    row.oneHitLater = false;
    row.inReach = {0, -3};
    row.upgradedPicture = "GamePlay/Magic/frost_area_2.png";
    row.propertiesBuff = [](SpellRhythmTest& test, MagicBase& magic) {
      // A fixed interval of 1.6 s, longer than this level's.
      magic.AddPropertiesBuff();
      EXPECT_EQ(test.Shoot(magic, SpellRhythmTest::RhythmSeconds), 2);
      magic.RemovePropertiesBuff();
      test.Frames(60);
      SpellRhythmTest::Restart(magic);
      EXPECT_EQ(test.Shoot(magic, 1.0), 2) << "the level's interval again";
      test.Frames(60);
    };
    rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Spells, SpellRhythmTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<SpellRow>& info) { return info.param.name; });

}  // namespace
}  // namespace stelvane
