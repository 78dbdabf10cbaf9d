/*
 * Runs real spells against minions on a battlefield and checks health lost, kills, effects and
 * shown sprites after stepping the scene a set number of frames, sixty to the second. The
 * SpellSceneTest fixture builds the field afresh for each test; MakeSpell and SpawnMinion place
 * the actors, and frames must pass before a release so that templates and pictures can arrive.
 * Contacts then lower health, kill signals fill the shared kills list, and effects go through the
 * VFXSystem resolved from the battle container. Shot saves pictures for a person; the expectations
 * never read them.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/effects/effect_pool.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template_loader.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/template_factory.hpp"
#include "spells/black_hole/black_hole.hpp"
#include "spells/black_hole/black_hole_magic.hpp"
#include "spells/fire_ball/fire_ball.hpp"
#include "spells/fire_ball/fire_ball_magic.hpp"
#include "spells/ice_spike/ice_spike_magic.hpp"
#include "spells/laser_beam/laser_beam_magic.hpp"
#include "spells/wind_blade/wind_blade_magic.hpp"

#include "battle/spell_scene_fixture.hpp"

namespace stelvane {
namespace {

// One plain volley, then buffed ones until the minion dies. At 30 a hit, the first volley leaves
// 210 to 270 of the 300 health; doubled hits of 60 then need four or five, well inside the twelve
// volleys allowed.
TEST_F(SpellSceneTest, AVolleyOfFireBallsHitsAndKillsAMinion) {
  auto* magic = MakeSpell<FireBallMagic>(
      "GamePlay/Magic/Magic_1.prefab",
      Properties(1, {{1, 30.0, "Damage"}, {2, 0.3f, "AttackInterval"}, {3, std::int32_t{3}, "BulletCount"}},
                 std::vector<MagicProperty>{{1, std::int32_t{10}, ""}}));
  Minion* minion = SpawnMinion({0, 1}, 300);
  // The loop below may outlive the minion, so it tests this reference, which turns false once the
  // minion is gone, and leaves the raw pointer alone from there on.
  engine::Ref<Minion> life(minion);
  Frames(40);  // the pool's template and the pictures arrive; the minion comes on screen
  ASSERT_TRUE(magic->Pool()->IsReady());
  ASSERT_TRUE(minion->IsAttackable());

  ASSERT_TRUE(magic->ReleaseMagic());
  Frames(12, true);
  Shot("fire_ball_volley");
  Frames(30);
  // Each ball of the volley ends at its first hit: the slime meets one, two or three of them, once each.
  const double lost = 300 - minion->GetHealth().CurrentHealth();
  EXPECT_GT(lost, 0);
  EXPECT_LE(lost, 90);
  // One, two or three hits lose 30, 60 or 90, which doubles hold exactly, so the remainder can be
  // compared with zero.
  EXPECT_DOUBLE_EQ(std::fmod(lost, 30), 0);
  VFXSystem& effects = *battle->Resolve<VFXSystem>();
  ASSERT_TRUE(effects.FindPool("Hit")) << "the hit's spark";

  magic->AddDamageBuff();
  // Twenty frames are about 0.33 s, just over the 0.3 s interval, so every pass is late enough for
  // a new volley.
  for (int volley = 0; volley < 12 && life; ++volley) {
    magic->ReleaseMagic();
    Frames(20, volley == 0);
    if (volley == 0) {
      // Balls from their second flight on: the doubled look, and the hit spark plays again in a reused effect.
      int upgraded = 0;
      // Flying balls are roots of the scene, not children of the field. Inactive roots are passed
      // over, so balls resting in their pool do not count towards the three.
      for (std::size_t i = 0; i < host->GetScene().RootCount(); ++i) {
        engine::GameObject* root = host->GetScene().Root(i);
        if (root->ActiveSelf() && root->GetComponent<FireBall>()) {
          upgraded += root->Find("spriteRenderer")->GetComponent<engine::SpriteRenderer>()->Image() ==
                      "GamePlay/Magic/fireball_2.png";
        }
      }
      EXPECT_EQ(upgraded, 3);
      Shot("fire_ball_upgraded");
    }
  }
  EXPECT_FALSE(life) << "killed";
  // This has to stop the test on failure because the next line reads the first entry. A size of
  // one also shows that a single death is reported once, however many balls were in the air.
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0], MinionKilledType::ByStelvane);
  // The message after the check is evaluated only when it fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SpellSceneTest, AHitSparkPlaysAgainWhenItsEffectIsReused) {
  VFXSystem& effects = *battle->Resolve<VFXSystem>();
  effects.PlayEffect("Hit", {0, 0, 0}, {1, 1, 1}, 0, "Default");
  Frames(50);  // loaded, played and back in its pool
  EffectPool* pool = effects.FindPool("Hit");
  ASSERT_TRUE(pool);
  // The first spark must be back before the second is asked for; if it were still out, the pool
  // would have nothing to reuse and the count below would prove nothing.
  ASSERT_EQ(pool->ActiveCount(), 0u);
  const std::size_t instances = pool->InactiveCount();
  effects.PlayEffect("Hit", {1, 1, 0}, {1, 1, 1}, 0, "Default");
  Frames(2);
  // Reuse moves an instance from inactive to active and keeps the sum; a newly made instance would
  // raise it by one.
  EXPECT_EQ(pool->InactiveCount() + pool->ActiveCount(), instances) << "an instance used before";
  std::vector<engine::ParticleSystem*> sparks;
  field->GetComponentsInChildren(sparks);  // only the effect that is out is active
  ASSERT_FALSE(sparks.empty());
  for (engine::ParticleSystem* particles : sparks) EXPECT_TRUE(particles->IsAlive());
}

TEST_F(SpellSceneTest, ABlackHoleDrawsMinionsInAndHurtsThem) {
  auto* skill =
      MakeSpell<BlackHoleMagic>("GamePlay/Magic/Magic_9.prefab", Properties(9, {{1, 20.0, "Damage"},
                                                                                {2, std::int32_t{20}, "ChargingTime"},
                                                                                {3, 3.0f, "BulletSize"},
                                                                                {4, 3.0f, "Duration"}}));
  std::vector<Ref<Minion>> minions;
  // The first three start about 2.2 units from the origin, within the size of 3; the last is about
  // 6 away and serves as the control.
  for (glm::vec2 at : {glm::vec2(-2, 1), glm::vec2(2, -1), glm::vec2(1, 2), glm::vec2(-4.5f, 4)}) {
    minions.emplace_back(SpawnMinion(at, 1000));
  }
  Frames(200);  // the first cooldown of a new player, and the templates
  ASSERT_FALSE(skill->IsCoolingDown());
  ASSERT_TRUE(skill->ReleaseMagic());
  Frames(110, true);
  Shot("black_hole");
  // With the 110 frames above this makes 170, about 2.8 s, so the hole is checked shortly before
  // its duration of 3 s runs out. The 200 frames at the end carry the test well past it.
  Frames(60);
  ASSERT_TRUE(skill->Hole());
  EXPECT_TRUE(skill->Hole()->IsReleasing());
  for (int i = 0; i < 3; ++i) {
    // The minion has to be alive before its health and position are read through the reference.
    ASSERT_TRUE(minions[i]);
    EXPECT_LT(minions[i]->GetHealth().CurrentHealth(), 1000) << i;
    EXPECT_LT(glm::length(glm::vec2(minions[i]->GetTransform().Position())), 1.0f) << i << " drawn in";
  }
  EXPECT_DOUBLE_EQ(minions[3]->GetHealth().CurrentHealth(), 1000) << "out of reach";
  Frames(200);
  EXPECT_FALSE(skill->Hole()->IsReleasing());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each of the three later primary spells against a pack of minions, plain and then with both buffs, drawn
// for a person to look at: the pack is thinned and every kill is the Stelvane's.
TEST_F(SpellSceneTest, TheIceSpikeTheWindBladeAndTheLaserBeamCutThroughAPack) {
  struct Case {
    std::string name;
    std::string address;
    MagicSetting setting;
  };
  const std::vector<MagicProperty> speed{{1, std::int32_t{10}, ""}};
  const std::vector<Case> cases = {
      {"ice_spike", "GamePlay/Magic/Magic_2.prefab",
       Properties(2, {{1, 40.0, ""}, {2, 0.2f, ""}, {3, std::int32_t{30}, ""}, {4, 1.6f, ""}}, speed)},
      {"wind_blade", "GamePlay/Magic/Magic_3.prefab",
       Properties(3, {{1, 25.0, ""}, {2, 0.35f, ""}, {3, 1.0f, ""}, {4, 0.15f, ""}}, speed)},
      {"laser_beam", "GamePlay/Magic/Magic_4.prefab",
       Properties(4, {{1, 12.0, ""}, {2, 1.2f, ""}, {3, 1.0f, ""}, {4, 0.1f, ""}})},
  };
  for (const Case& spell : cases) {
    SCOPED_TRACE(spell.name);
    // Fetching the component by its base type lets one loop drive three different spells.
    MagicBase* magic = MakeSpell<MagicBase>(spell.address, spell.setting);
    std::vector<Ref<Minion>> pack;
    for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(-0.6f, 2), glm::vec2(0.5f, 3.5f), glm::vec2(-1.5f, 1),
                         glm::vec2(1.4f, 1.5f), glm::vec2(0, 5)}) {
      pack.emplace_back(SpawnMinion(at, 400));
    }
    Frames(40);
    // The kills list runs on across the cases. Taking the mark here, after the previous case
    // cleared its pack, keeps those clearing kills out of this spell's count.
    const std::size_t killsBefore = kills.size();
    for (int frame = 0; frame < 40; ++frame) {
      // Called every frame with the result ignored: the spell's own interval decides when it acts.
      // For the ice spike, 0.2 s is one release in about twelve frames.
      magic->ReleaseMagic();
      Frames(1, frame >= 36);
    }
    Shot(spell.name);
    magic->AddPropertiesBuff();
    // The buffs are never removed, since the spell is destroyed at the end of its case. Doubling
    // takes an ice spike hit from 40 to 80, so a fresh minion of 400 falls in five hits instead of
    // ten.
    magic->AddDamageBuff();
    for (int frame = 0; frame < 40; ++frame) {
      magic->ReleaseMagic();
      Frames(1, frame >= 36);
    }
    Shot(spell.name + "_upgraded");
    for (int frame = 0; frame < 240; ++frame) {
      magic->ReleaseMagic();
      Frames(1);
    }
    EXPECT_GT(kills.size(), killsBefore);
    for (std::size_t i = killsBefore; i < kills.size(); ++i) EXPECT_EQ(kills[i], MinionKilledType::ByStelvane);
    for (const Ref<Minion>& minion : pack) {
      if (minion) minion->BeKilled(MinionKilledType::ByStelvane);  // clear the field for the next spell
    }
    host->GetScene().Destroy(&magic->GetGameObject());
    Frames(30);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SpellSceneTest, EachPrimarySpellHasAKillBurstOfItsOwn) {
  VFXSystem& effects = *battle->Resolve<VFXSystem>();
  const std::vector<std::string_view> names = {Constant::FireBallDieVfxName, Constant::IceSpikeDieVfxName,
                                               Constant::WindBladeDieVfxName, Constant::LaserBeamDieVfxName};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Spaced 2.4 apart and centred on zero, the bursts stand at x of about -3.6, -1.2, 1.2 and
    // 3.6, side by side in one picture.
    effects.PlayEffect(std::string(names[i]), {-3.6f + 2.4f * static_cast<float>(i), 0, 0}, {1, 1, 1}, 0, "Default");
  }
  Frames(8, true);
  Shot("kill_bursts");
  for (std::string_view name : names) EXPECT_TRUE(effects.FindPool(std::string(name))) << name;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Nothing here releases a spell: the previews are only instantiated, and must show something on
// their own.
TEST_F(SpellSceneTest, ThePreviewsOfTheIceSpikeTheWindBladeAndTheLaserBeamPlayByThemselves) {
  std::vector<engine::GameObject*> previews;
  for (int magicId : {2, 3, 4}) {
    const std::string address = "GamePlay/MagicShow/Magic_" + std::to_string(magicId) + ".prefab";
    LoadTemplate(address);
    engine::GameObject* preview = host->GetPresentation().GetInstantiator().Instantiate(address, field, battle.get());
    // Ids 2, 3 and 4 land at x of -3, 0 and 3.
    preview->GetTransform().SetPosition({-3.0f + 3.0f * static_cast<float>(magicId - 2), -4, 0});
    previews.push_back(preview);
  }
  Frames(40, true);
  Shot("previews");
  for (engine::GameObject* preview : previews) {
    std::vector<engine::SpriteRenderer*> shown;
    preview->GetComponentsInChildren(shown);
    // A renderer counts only if its object and all its parents are active, so a preview that is
    // loaded but switched off fails.
    std::erase_if(shown,
                  [](engine::SpriteRenderer* renderer) { return !renderer->GetGameObject().ActiveInHierarchy(); });
    EXPECT_FALSE(shown.empty()) << preview->Name() << " plays at once";
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
