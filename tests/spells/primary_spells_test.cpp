#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/health.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/field_spell_fixture.hpp"
#include "spells/ice_spike/ice_spike.hpp"
#include "spells/ice_spike/ice_spike_magic.hpp"
#include "spells/laser_beam/laser_beam.hpp"
#include "spells/laser_beam/laser_beam_magic.hpp"
#include "spells/wind_blade/wind_blade.hpp"
#include "spells/wind_blade/wind_blade_magic.hpp"

namespace stelvane {
namespace {

MagicSetting Level(int magicId, std::vector<MagicProperty> properties, bool speed) {
  MagicSetting setting;
  setting.MagicId = magicId;
  setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
  if (speed) setting.ConstantProperties = std::vector<MagicProperty>{{1, std::int32_t{10}, ""}};
  return setting;
}

// The shipped templates of the ice spike, the wind blade and the laser beam, with still minions and hand-made
// targets on a stepped clock.
class PrimarySpellsTest : public FieldSpellFixture {
 protected:
  PrimarySpellsTest() {
    Open({"GamePlay/Magic/IceSpike.prefab", "GamePlay/Magic/Magic_2.prefab", "GamePlay/Magic/WindBlade.prefab",
          "GamePlay/Magic/Magic_3.prefab", "GamePlay/Magic/LaserBeam.prefab", "GamePlay/Magic/Magic_4.prefab"},
         {0, -6, 0});
  }

  /// A target that is not a minion, so that nothing but the test changes its group.
  AttackableTarget* TargetAt(glm::vec2 at, Health** health) {
    engine::GameObject* object = scene.CreateObject("target");
    object->SetLayer(9);
    object->GetTransform().SetPosition({at.x, at.y, 0});
    object->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    auto* target = object->AddComponent<AttackableTarget>();
    target->SetGroup(AttackableGroup::Enemy);
    *health = object->AddComponent<Health>();
    (*health)->Initialize(1000);
    return target;
  }

  template <typename T>
  std::vector<T*> Active() const {
    std::vector<T*> found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (auto* component = scene.Root(i)->GetComponent<T>(); component && scene.Root(i)->ActiveSelf()) {
        found.push_back(component);
      }
    }
    return found;
  }
};

// ---- Ice spike ----

MagicSetting SpikeLevel(double damage, float interval, int angle, float life) {
  return Level(2, {{1, damage, ""}, {2, interval, ""}, {3, std::int32_t{angle}, ""}, {4, life, ""}}, true);
}

TEST_F(PrimarySpellsTest, ASpikePiercesEveryEnemyOnItsLineAndEndsWhenItsTimeIsUp) {
  auto* magic = MakeSpell<IceSpikeMagic>("GamePlay/Magic/Magic_2.prefab", stelvane);
  magic->SetUp(SpikeLevel(6, 0.5f, 0, 1.0f));
  std::vector<Minion*> line;
  for (float y : {-4.0f, -2.5f, -1.0f}) line.push_back(MinionAt({0, y}));
  Minion* beyond = MinionAt({0, 5.5f});  // past where a second's flight ends
  Step();
  ASSERT_TRUE(beyond->IsAttackable());
  magic->Fire();
  ASSERT_EQ(Active<IceSpike>().size(), 1u);
  IceSpike* spike = Active<IceSpike>()[0];
  EXPECT_FLOAT_EQ(spike->MoveDirection().x, 0) << "a cone of 0 degrees: straight up";
  StepFor(0.98);
  EXPECT_EQ(Active<IceSpike>().size(), 1u);
  for (Minion* minion : line) EXPECT_DOUBLE_EQ(Lost(minion), 6) << "hit once on the way";
  StepFor(0.05);
  EXPECT_TRUE(Active<IceSpike>().empty()) << "its life is up, wherever it is";
  EXPECT_DOUBLE_EQ(Lost(beyond), 0);
}

TEST_F(PrimarySpellsTest, ASpikeFacesItsFlightAndTheBuffsComeAndGoWithANewLevel) {
  auto* magic = MakeSpell<IceSpikeMagic>("GamePlay/Magic/Magic_2.prefab", stelvane);
  magic->SetUp(SpikeLevel(6, 0.5f, 20, 1.0f));
  IceSpikeSetting setting;
  setting.FireDirection = {3, 3, 5};  // the depth is ignored
  setting.Speed = 10;
  setting.LifeTime = 1;
  IceSpike* spike = magic->Pool()->Spawn(setting);
  EXPECT_FLOAT_EQ(spike->GetTransform().Rotation(), -45) << "its up axis along the flight";
  EXPECT_NEAR(spike->MoveDirection().x, 0.70710678f, 1e-6f);
  EXPECT_FLOAT_EQ(spike->MoveDirection().z, 0);
  setting.FireDirection = {0, 0, 1};
  IceSpike* still = magic->Pool()->Spawn(setting);
  Step();
  EXPECT_EQ(still->MoveDirection(), glm::vec3(0)) << "no direction: it stays where it is";
  EXPECT_EQ(still->GetTransform().Position(), glm::vec3(0));

  magic->AddPropertiesBuff();
  magic->AddDamageBuff();
  EXPECT_FLOAT_EQ(magic->GetAttackInterval(), IceSpikeMagic::AttackIntervalBuff);
  EXPECT_EQ(magic->ScatteringAngle(), 80);
  EXPECT_DOUBLE_EQ(magic->Attack(), 12);
  magic->ResetUp(SpikeLevel(7, 0.4f, 10, 1.0f));
  EXPECT_FLOAT_EQ(magic->GetAttackInterval(), 0.4f);
  EXPECT_EQ(magic->ScatteringAngle(), 10);
  EXPECT_DOUBLE_EQ(magic->Attack(), 7);
  EXPECT_FALSE(magic->IsDamageUpgrade());
  magic->RemovePropertiesBuff();
  EXPECT_FLOAT_EQ(magic->GetAttackInterval(), 0.4f);
}

// ---- Wind blade ----

MagicSetting BladeLevel(double damage, float frequency, float size = 1) {
  return Level(3, {{1, damage, ""}, {2, 0.5f, ""}, {3, size, ""}, {4, frequency, ""}}, true);
}

/// A blade that stands where it is made, so that the test decides who is inside.
WindBlade* StillBlade(WindBladeMagic& magic, glm::vec3 at, double damage, float frequency) {
  WindBladeSetting setting;
  setting.Attack = damage;
  setting.Position = at;
  setting.Speed = 0;
  setting.DamageFrequency = frequency;
  return magic.Pool()->Spawn(setting);
}

TEST_F(PrimarySpellsTest, ABladeCutsEveryoneInsideOnEachTickAndForgetsWhoLeftOrDied) {
  auto* magic = MakeSpell<WindBladeMagic>("GamePlay/Magic/Magic_3.prefab", stelvane);
  magic->SetUp(BladeLevel(5, 0.25f));
  Minion* left = MinionAt({-0.5f, 0});
  Minion* right = MinionAt({0.5f, 0}, 8);
  Health* turncoatHealth = nullptr;
  AttackableTarget* turncoat = TargetAt({0, 0.1f}, &turncoatHealth);
  Minion* outside = MinionAt({3, 0});
  Step();
  WindBlade* blade = StillBlade(*magic, {0, 0, 0}, 5, 0.25f);
  Step();  // the contacts
  EXPECT_EQ(blade->EnemiesInRange().Count(), 3u);
  StepFor(0.25);
  EXPECT_DOUBLE_EQ(Lost(left), 5);
  EXPECT_DOUBLE_EQ(Lost(right, 8), 5);
  EXPECT_DOUBLE_EQ(1000 - turncoatHealth->CurrentHealth(), 5);

  // A target whose group changes while inside stays listed, and is still hit.
  turncoat->SetGroup(AttackableGroup::None);
  left->GetTransform().SetPosition({-4, 0, 0});  // leaves
  StepFor(0.25);
  EXPECT_DOUBLE_EQ(Lost(left), 5) << "no longer inside";
  EXPECT_DOUBLE_EQ(1000 - turncoatHealth->CurrentHealth(), 10);
  EXPECT_FALSE(kills.empty()) << "the second tick killed the weak one";
  EXPECT_EQ(blade->EnemiesInRange().Count(), 1u) << "the dead one was taken off at once";
  EXPECT_DOUBLE_EQ(Lost(outside), 0);
  StepFor(0.25);
  EXPECT_DOUBLE_EQ(1000 - turncoatHealth->CurrentHealth(), 15);
}

TEST_F(PrimarySpellsTest, ABladeTickSurvivesDeathsInItAndTouchesNothingOfAMinionsNextLife) {
  auto* magic = MakeSpell<WindBladeMagic>("GamePlay/Magic/Magic_3.prefab", stelvane);
  magic->SetUp(BladeLevel(4, 0.25f));
  // The weak one dies of the tick and takes the doomed one with it, as a dying minion's burst would, whether
  // or not the tick has reached that one yet; the sturdy one is hit once.
  Minion* sturdy = MinionAt({-0.5f, 0});
  Minion* doomed = MinionAt({0, 0});
  Minion* weak = MinionAt({0.5f, 0}, 3);
  engine::Ref<Minion> doomedLife(doomed);
  Step();
  WindBlade* blade = StillBlade(*magic, {0, 0, 0}, 4, 0.25f);
  onKill = [&] {
    if (doomedLife) doomedLife->BeKilled(MinionKilledType::BySelf);
  };
  Step();
  ASSERT_EQ(blade->EnemiesInRange().Count(), 3u);
  ASSERT_TRUE(weak->IsAttackable());
  StepFor(0.25);
  ASSERT_EQ(kills.size(), 2u);
  EXPECT_DOUBLE_EQ(Lost(sturdy), 4);
  EXPECT_EQ(blade->EnemiesInRange().Count(), 1u);
  onKill = nullptr;

  // The sturdy one goes back to its pool without a kill and comes out again elsewhere: the blade's list
  // still names its old life, which must not reach the new one.
  minions->Despawn(*sturdy);
  Minion* again = MinionAt({4, 0});
  StepFor(0.5);
  EXPECT_DOUBLE_EQ(Lost(again), 0);
  EXPECT_EQ(blade->EnemiesInRange().Count(), 0u);
}

TEST_F(PrimarySpellsTest, BladesFlyUpAtTheirSizeAndLeaveWithTheField) {
  auto* magic = MakeSpell<WindBladeMagic>("GamePlay/Magic/Magic_3.prefab", stelvane);
  magic->SetUp(BladeLevel(4, 0.25f, 1.2f));
  magic->Fire();
  magic->AddPropertiesBuff();
  magic->Fire();
  std::vector<WindBlade*> blades = Active<WindBlade>();
  ASSERT_EQ(blades.size(), 2u);
  std::vector<float> sizes;
  for (WindBlade* blade : blades) sizes.push_back(blade->GetTransform().LocalScale().x);
  std::sort(sizes.begin(), sizes.end());
  EXPECT_FLOAT_EQ(sizes[0], 1.2f);
  EXPECT_FLOAT_EQ(sizes[1], 1.7f);
  magic->RemovePropertiesBuff();
  EXPECT_FLOAT_EQ(std::max(blades[0]->GetTransform().LocalScale().x, blades[1]->GetTransform().LocalScale().x), 1.7f)
      << "a blade in flight keeps its size";
  StepFor(0.5);
  EXPECT_NEAR(blades[0]->GetTransform().Position().y, -1, 0.2f) << "ten units a second, straight up";
  StepFor(1.5);
  EXPECT_TRUE(Active<WindBlade>().empty()) << "past the top of the field";
  EXPECT_EQ(magic->Pool()->ActiveCount(), 0u);
}

// ---- Laser beam ----

MagicSetting BeamLevel(double damage, float interval, float duration, float frequency) {
  return Level(4, {{1, damage, ""}, {2, interval, ""}, {3, duration, ""}, {4, frequency, ""}}, false);
}

int Shown(const LaserBeanEffectView& view) {
  int shown = 0;
  for (const auto& effect : view.Effects) shown += effect && effect->ActiveInHierarchy();
  return shown;
}

TEST_F(PrimarySpellsTest, TheBeamIsOnForItsDurationAndHurtsWhatIsInItsBoxOnlyThen) {
  auto* magic = MakeSpell<LaserBeamMagic>("GamePlay/Magic/Magic_4.prefab", stelvane);
  magic->SetUp(BeamLevel(2, 2.0f, 1.0f, 0.3f));
  Minion* inside = MinionAt({0.2f, 0});
  Minion* beside = MinionAt({1.5f, 0});
  magic->ResetState();  // stopped and revived before the first shot: no beam to switch
  magic->RestorativeRelease();
  EXPECT_EQ(magic->Beam(), nullptr);
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  LaserBeam* beam = magic->Beam();
  ASSERT_TRUE(beam);
  EXPECT_EQ(beam->GetGameObject().Parent(), &magic->GetGameObject()) << "it moves with the Stelvane";
  EXPECT_TRUE(beam->IsAttacking());
  EXPECT_EQ(Shown(beam->CurrentEffectView()), 3);

  // On 1 s with a tick every 0.3 s from its first frame: 4 ticks; then off for the second until the release.
  int released = 0;
  for (int frame = 0; frame < 119; ++frame) {
    Step();
    released += magic->ReleaseMagic();
    if (frame == 70) {
      EXPECT_FALSE(beam->IsAttacking());
      EXPECT_EQ(Shown(beam->CurrentEffectView()), 0);
    }
  }
  EXPECT_EQ(released, 0);
  EXPECT_DOUBLE_EQ(Lost(inside), 8);
  EXPECT_DOUBLE_EQ(Lost(beside), 0);

  // An off beam hurts nothing, even once a new level or a longer burst has reset its timers.
  magic->ResetUp(BeamLevel(2, 5.0f, 1.0f, 0.3f));
  magic->AddPropertiesBuff();
  StepFor(1.0);
  EXPECT_FALSE(beam->IsAttacking());
  EXPECT_DOUBLE_EQ(Lost(inside), 8);
  magic->RemovePropertiesBuff();
}

TEST_F(PrimarySpellsTest, TheDamageBuffShowsAtOnceOnABeamThatIsOnAndAtTheNextShotOnOneThatIsOff) {
  auto* magic = MakeSpell<LaserBeamMagic>("GamePlay/Magic/Magic_4.prefab", stelvane);
  magic->SetUp(BeamLevel(2, 1.5f, 1.0f, 0.25f));
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  LaserBeam* beam = magic->Beam();
  magic->AddDamageBuff();
  EXPECT_TRUE(beam->Setting().IsDamageUpgrade);
  EXPECT_DOUBLE_EQ(beam->Setting().Attack, 4);
  EXPECT_EQ(Shown(beam->CurrentEffectView()), 3) << "the upgraded look, at once";
  const std::string image = beam->CurrentEffectView().Effects[1]->GetComponent<engine::SpriteRenderer>()->Image();
  EXPECT_EQ(image, "GamePlay/Magic/laser_beam_body_2.png");
  StepFor(1.1);
  magic->RemoveDamageBuff();
  magic->AddDamageBuff();
  EXPECT_FALSE(beam->IsAttacking());
  EXPECT_EQ(Shown(beam->CurrentEffectView()), 0) << "hidden while off";
  StepFor(0.5);
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_EQ(Shown(beam->CurrentEffectView()), 3);

  // The properties buff outlasts an interval: the release that finds it on leaves it alone.
  magic->AddPropertiesBuff();
  StepFor(1.55);
  ASSERT_TRUE(magic->ReleaseMagic());
  EXPECT_TRUE(beam->IsAttacking());
  EXPECT_NEAR(beam->ActiveTime(), 1.55f, 0.03f) << "not restarted";
  StepFor(1.5);
  EXPECT_FALSE(beam->IsAttacking()) << "off after 2.99 s";
}

TEST_F(PrimarySpellsTest, AStopFreezesTheBeamWhereItIsAndAReviveLetsItFinishItsBurst) {
  auto* magic = MakeSpell<LaserBeamMagic>("GamePlay/Magic/Magic_4.prefab", stelvane);
  magic->SetUp(BeamLevel(2, 3.0f, 1.0f, 0.1f));
  MinionAt({0, 1}, 2);
  Minion* sturdy = MinionAt({0, 2});
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  LaserBeam* beam = magic->Beam();
  Step();
  EXPECT_EQ(kills.size(), 1u) << "the first tick killed the weak one";
  EXPECT_EQ(beam->EnemiesInRange().Count(), 1u) << "and dropped it in the same tick";
  StepFor(0.4);
  magic->ResetState();  // the Stelvane dies
  EXPECT_FALSE(beam->GetGameObject().ActiveSelf());
  const double before = Lost(sturdy);
  StepFor(2);
  EXPECT_DOUBLE_EQ(Lost(sturdy), before);
  magic->RestorativeRelease();
  EXPECT_TRUE(beam->GetGameObject().ActiveSelf());
  EXPECT_TRUE(beam->IsAttacking()) << "the rest of its burst";
  StepFor(0.7);
  EXPECT_FALSE(beam->IsAttacking());
  EXPECT_GT(Lost(sturdy), before);
}

TEST_F(PrimarySpellsTest, ABeamTickSurvivesTheStelvaneDyingOfAKillInIt) {
  auto* magic = MakeSpell<LaserBeamMagic>("GamePlay/Magic/Magic_4.prefab", stelvane);
  magic->SetUp(BeamLevel(2, 3.0f, 1.0f, 0.2f));
  // The kill of the weak one stops the spell in the middle of the tick, as a minion's burst that kills the
  // Stelvane would: the beam's object goes off under the tick, which must end cleanly.
  MinionAt({0, 1}, 2);
  Minion* sturdy = MinionAt({0, 2});
  MinionAt({0, 3}, 2);
  onKill = [&] { magic->ResetState(); };
  Step();
  ASSERT_TRUE(magic->ReleaseMagic());
  Step();
  EXPECT_GE(kills.size(), 1u);
  EXPECT_FALSE(magic->Beam()->GetGameObject().ActiveSelf());
  const double lost = Lost(sturdy);
  EXPECT_LE(lost, 2) << "one tick at most";
  onKill = nullptr;
  StepFor(1);
  EXPECT_DOUBLE_EQ(Lost(sturdy), lost) << "stopped";
  magic->RestorativeRelease();
  StepFor(0.3);
  EXPECT_GT(Lost(sturdy), lost) << "the burst goes on after the revive";
  // This world draws nothing, so only the pictures may be missing: nothing escaped the tick.
  std::erase_if(errors, [](const std::string& line) { return line.find("no sprite library") != std::string::npos; });
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
