#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "battle/minion/minion_waves.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"
#include "spells/air_burst/air_burst_magic.hpp"
#include "spells/frost_area/frost_area_magic.hpp"
#include "spells/magic_missile/magic_missile_magic.hpp"
#include "spells/ring_of_fire/ring_of_fire_magic.hpp"

#include "battlefield_scene_fixture.hpp"

namespace stelvane {
namespace {

/// The wave controller as the enemy system sees it: the minions a test placed.
class PlacedWaves final : public MinionWaves {
 public:
  void StartGame(const MinionSpawnSetting&) override {}
  void UpdateSetting(const MinionSpawnSetting&) override {}
  void ReSpawn() override {}
  void ResetState() override {}
  // Returned by reference, so minions spawned later show up without another binding.
  const std::vector<Minion*>& Minions() const override { return minions; }
  void SpeedDown() override {}
  void ResetSpeed() override {}
  void SpeedUp() override {}
  void IncreaseSize() override {}
  void ResetSize() override {}
  void SetKnockBack(bool) override {}
  // Only points at the minions; the pool keeps them.
  std::vector<Minion*> minions;
};

// The properties sit behind a shared pointer to const, so copies of the setting share one list
// that none of them can change. The constants stay absent unless given.
MagicSetting Properties(int magicId, std::vector<MagicProperty> properties,
                        std::optional<std::vector<MagicProperty>> constants = std::nullopt) {
  MagicSetting setting;
  setting.MagicId = magicId;
  setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
  setting.ConstantProperties = std::move(constants);
  return setting;
}

std::vector<MagicProperty> Constant(int value) { return {{1, std::int32_t{value}, ""}}; }

/// One second weapon on the field: its shipped template and a level, where the minions stand that it must
/// reach and the one it must not, the seconds between its releases (0: it acts every frame), and what its
/// properties buff changes.
struct SecondWeapon {
  // Also becomes the test's name and the screenshots' file name, so it holds only letters, digits
  // and underscores.
  std::string name;
  std::string address;
  MagicSetting setting;
  // Repeats the Damage property of the setting; the two must change together, or the whole-hit
  // checks fail.
  double damage;
  std::vector<glm::vec2> inReach;
  std::vector<glm::vec2> outOfReach;
  // Repeats the AttackInterval property in the same way.
  double interval;
  std::function<void(MagicBase&)> checkPropertiesBuff;
};

// GoogleTest finds this by argument lookup. Without it a report would show the struct's raw bytes
// in place of the weapon's name.
void PrintTo(const SecondWeapon& weapon, std::ostream* out) { *out << weapon.name; }

class SecondWeaponSceneTest : public BattlefieldSceneTest, public ::testing::WithParamInterface<SecondWeapon> {
 protected:
  SecondWeaponSceneTest() : BattlefieldSceneTest("second-weapons") {
    camera->GetGameObject().GetTransform().SetPosition({0, 0, -10});
    battle->Bind<VFXSystem>().WithHooks().WithArguments(battle.get(), field);
    // Binds the fixture's own member by address, so the battle container must be shut down while
    // this object still exists.
    battle->BindInstance<MinionWaves>(&waves);
    battle->Bind<EnemySystem>();
    battle->Start();
    stelvaneSide = std::make_unique<engine::Container>(log, battle.get());
    stelvane = host->GetScene().CreateObject("Stelvane", field);
    stelvane->SetContainer(stelvaneSide.get());
    stelvane->GetTransform().SetPosition({0, -4, 0});
  }
  // The order matters. The pool, the routines and the field go while the containers still work,
  // and a frame runs before Shutdown. It is done here because the members of this class, waves
  // among them, are destroyed before the base class and its battle container.
  ~SecondWeaponSceneTest() override {
    pool.reset();
    host->GetScene().Routines().StopAll();
    host->GetScene().Destroy(field);
    host->Frame(false);
    battle->Shutdown();
    stelvaneSide.reset();
  }

  Minion* SpawnMinion(glm::vec2 at) {
    // The pool is made on the first spawn, after its template has been loaded, and then serves the
    // whole test.
    if (!pool) {
      LoadTemplate("GamePlay/Minion_1.prefab");
      pool = std::make_unique<MinionPool>(host->GetPresentation().GetInstantiator(), "GamePlay/Minion_1.prefab", field,
                                          battle.get());
    }
    MinionSetting setting;
    setting.MinionId = 1;
    // A million hit points keep each minion alive through all the shooting, so the loss keeps
    // adding up. Speed 0 leaves it where the test put it.
    setting.HP = Hp;
    setting.Attack = 1;
    setting.Speed = 0;
    setting.MinMoveAngle = 180;
    setting.MaxMoveAngle = 181;
    setting.Position = {at.x, at.y, 0};
    Minion* minion = pool->Spawn(setting);
    waves.minions.push_back(minion);
    return minion;
  }
  /// Frames while the Stelvane shoots, as its shooting component runs them; answers the accepted releases.
  int Shoot(int frames, bool draw = false) {
    int releases = 0;
    for (int i = 0; i < frames; ++i) {
      host->Frame(draw);
      // Asks for a release each frame and leaves the rhythm to the weapon. An accepted release
      // adds 1 and a refused one 0.
      releases += magic->ReleaseMagic();
    }
    return releases;
  }
  void Shot(const std::string& name) {
    const std::filesystem::path shots = std::filesystem::path(BAKED_CONTENT).parent_path() / "spells";
    std::filesystem::create_directories(shots);
    host->Screenshot(shots / (name + ".png"));
  }
  static double Lost(const Minion* minion) { return Hp - minion->GetHealth().CurrentHealth(); }

  static constexpr double Hp = 1e6;
  PlacedWaves waves;
  std::unique_ptr<engine::Container> stelvaneSide;
  engine::GameObject* stelvane = nullptr;
  std::unique_ptr<MinionPool> pool;
  MagicBase* magic = nullptr;
};

TEST_P(SecondWeaponSceneTest, ReachesItsTargetsInItsRhythmAndTakesBothBuffs) {
  const SecondWeapon& weapon = GetParam();
  LoadTemplate(weapon.address);
  engine::GameObject* object =
      host->GetPresentation().GetInstantiator().Instantiate(weapon.address, stelvane, stelvaneSide.get());
  magic = object->GetComponent<MagicBase>();
  ASSERT_TRUE(magic);
  magic->SetUp(weapon.setting);
  std::vector<Minion*> near, far;
  for (glm::vec2 at : weapon.inReach) near.push_back(SpawnMinion(at));
  for (glm::vec2 at : weapon.outOfReach) far.push_back(SpawnMinion(at));
  Frames(40);  // the templates and pictures arrive, the minions come on screen

  // Four seconds of shooting at the level's rhythm; everything in reach is hit by whole hits only.
  const int releases = Shoot(120) + Shoot(20, true);
  // The 20 frames before this were drawn, so there is a fresh picture to save.
  Shot(weapon.name);
  const int more = Shoot(100);
  // The 240 frames make 4 seconds at 60 a second. An interval of 0.8 expects 5 releases, and the
  // tolerance allows one more or less, depending on where the first one falls. A weapon that acts
  // every frame has no interval to divide by.
  if (weapon.interval > 0) EXPECT_NEAR(releases + more, 4 / weapon.interval, 1.01) << "its rhythm";
  for (const Minion* minion : near) {
    EXPECT_GT(Lost(minion), 0) << weapon.name;
    // The remainder shows a partial hit: with 7 damage a loss of 21 leaves 0, while 24.5 would
    // leave 3.5. The damages are whole numbers, so double arithmetic stays exact.
    EXPECT_NEAR(std::fmod(Lost(minion), weapon.damage), 0, 1e-6) << weapon.name;
  }
  for (const Minion* minion : far) EXPECT_DOUBLE_EQ(Lost(minion), 0) << weapon.name << ": out of reach";

  // The damage buff doubles each hit of what is released from now on, in the upgraded look. What was already
  // under way keeps its damage, so it is let go first; the minions that a blast threw away come back.
  magic->AddDamageBuff();
  // Gives 1.5 seconds for everything released at the old damage to land before the new baseline is
  // taken.
  Shoot(90);
  for (std::size_t i = 0; i < near.size(); ++i) {
    // The push is stopped before the move back; one still running would carry the minion off its
    // spot again.
    near[i]->PushHandler().Stop();
    near[i]->GetTransform().SetPosition({weapon.inReach[i].x, weapon.inReach[i].y, 0});
  }
  std::vector<double> before;
  // The loss so far mixes single and doubled hits, so only what is added after this point can be
  // tested against the doubled damage.
  for (const Minion* minion : near) before.push_back(Lost(minion));
  Shoot(100);
  Shoot(20, true);
  Shot(weapon.name + "_upgraded");
  Shoot(120);
  double gained = 0;
  for (std::size_t i = 0; i < near.size(); ++i) {
    const double added = Lost(near[i]) - before[i];
    gained += added;
    // With 7 damage each hit now takes 14, so an added 28 leaves 0, while a single old hit would
    // leave 7.
    EXPECT_NEAR(std::fmod(added, 2 * weapon.damage), 0, 1e-6) << weapon.name << " " << i;
  }
  // A minion that was not hit passes the remainder check with 0, so the sum makes sure that the
  // buffed weapon hit something.
  EXPECT_GT(gained, 0) << weapon.name;
  magic->RemoveDamageBuff();

  magic->AddPropertiesBuff();
  // No frame runs in between, so the buff has to show at once.
  weapon.checkPropertiesBuff(*magic);
  Shoot(60);
  magic->RemovePropertiesBuff();
  Shoot(30);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Literal types count: 5.0 is stored as a double, 1.6f as a float and the counts as 32-bit
// integers. The ring's targets stand exactly 1.6 from the Stelvane at (0, -4), and its far ones 4
// and 6 away. The last member of each entry states the buff's effect: fires go from 3 to 5,
// missile slots from 4 to 6, the burst range from 2.6 to 3.1 and the frost interval from 0.8 to
// 1.6. Its cast throws if the template carries another kind of weapon.
INSTANTIATE_TEST_SUITE_P(
    Spells, SecondWeaponSceneTest,
    ::testing::Values(
        SecondWeapon{"ring_of_fire",
                     "GamePlay/Magic/Magic_5.prefab",
                     Properties(5,
                                {{1, 5.0, "Damage"},
                                 {2, std::int32_t{3}, "BulletCount"},
                                 {3, 1.6f, "BulletSize"},
                                 {4, 2.0f, "ChargingTime"}},
                                Constant(100)),
                     5,
                     {{1.6f, -4}, {-1.6f, -4}, {0, -2.4f}},
                     {{4, -4}, {0, 2}},
                     0,
                     [](MagicBase& magic) { EXPECT_EQ(dynamic_cast<RingOfFireMagic&>(magic).Fires().size(), 5u); }},
        SecondWeapon{
            "magic_missile",
            "GamePlay/Magic/Magic_6.prefab",
            Properties(6, {{1, 7.0, "Damage"}, {2, 1.0f, "AttackInterval"}, {3, std::int32_t{4}, "BulletCount"}},
                       Constant(10)),
            7,
            {{-2.5f, 4}, {2.5f, 3}},
            {},
            1.0,
            [](MagicBase& magic) { EXPECT_EQ(dynamic_cast<MagicMissileMagic&>(magic).SlotNum(), 6); }},
        SecondWeapon{"air_burst",
                     "GamePlay/Magic/Magic_7.prefab",
                     Properties(7, {{1, 9.0, "Damage"}, {2, 1.0f, "AttackInterval"}, {3, 2.6f, "BulletSize"}}),
                     9,
                     {{1.5f, -4}, {-1, -2.8f}},
                     {{4.5f, 2}},
                     1.0,
                     [](MagicBase& magic) { EXPECT_FLOAT_EQ(dynamic_cast<AirBurstMagic&>(magic).BurstRange(), 3.1f); }},
        SecondWeapon{
            "frost_area",
            "GamePlay/Magic/Magic_8.prefab",
            Properties(8,
                       {{1, 4.0, "Damage"},
                        {2, 0.8f, "AttackInterval"},
                        {3, 1.5f, "ChargingTime"},
                        {4, 0.4f, "DamageFrequency"}},
                       Constant(10)),
            4,
            {{0.6f, -1}, {-0.6f, 3}},
            {{4.2f, 0}},
            0.8,
            [](MagicBase& magic) { EXPECT_FLOAT_EQ(dynamic_cast<FrostAreaMagic&>(magic).AttackInterval(), 1.6f); }}),
    [](const ::testing::TestParamInfo<SecondWeapon>& info) { return info.param.name; });

}  // namespace
}  // namespace stelvane
