/*
 * Drives bosses, minions, effects and backgrounds through a running scene and checks what comes
 * out after a set number of frames. The fixture builds the scene and containers, adds the enemy
 * and effect systems, and records kill signals; each test then spawns or requests objects, lets
 * frames pass and reads the result. Loading and contacts need frames to take effect, so the Frames
 * calls between an action and its check are part of each test. Several tests leave a battle or
 * reuse an object halfway, to check that nothing from the earlier state leaks into the later one.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "battle/effects/effect_pool.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/field/background_controller.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template_loader.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/resources/template_factory.hpp"

#include "battlefield_scene_fixture.hpp"

namespace stelvane {
namespace {

// The baked owl and minions in the game's own composition, hit through real contacts.
class BattleSceneTest : public BattlefieldSceneTest {
 protected:
  BattleSceneTest() : BattlefieldSceneTest("battle") {
    battle->Bind<EnemySystem>().WithHooks();
    battle->Bind<VFXSystem>().WithHooks().WithArguments(battle.get(), field);
    battle->Start();
    // The signal travels on the host's bus, while the two systems above live in the battle
    // container. The handler writes to kills, so kills must be alive whenever a minion can still
    // die.
    host->GetContainer().Resolve<engine::SignalBus>()->Subscribe<MinionKilledSignal>(
        field->GetHandle(), [this](const MinionKilledSignal& signal) { kills.push_back(signal.KilledType); });
  }
  // Members are destroyed in reverse order, so without this line kills would go before pools.
  // Cleared here, the pools go while kills and the base fixture's field and battle still exist.
  ~BattleSceneTest() override { pools.clear(); }

  /// A trigger that belongs to the Stelvane's side: a shot, or the Stelvane's own body.
  engine::GameObject* StelvaneSide(glm::vec2 at, bool target) {
    // The object is placed before it gets its collider, so the collider starts out at the
    // requested point. With target set it can be hurt (100 hit points); otherwise it deals 30
    // damage.
    engine::GameObject* object = host->GetScene().CreateObject(target ? "stelvane" : "shot", field);
    object->GetTransform().SetPosition({at.x, at.y, 0});
    object->AddComponent<engine::CircleCollider>();
    if (target) {
      object->AddComponent<AttackableTarget>()->SetGroup(AttackableGroup::Stelvane);
      object->AddComponent<Health>()->Initialize(100);
    } else {
      Attacker* attacker = object->AddComponent<Attacker>();
      attacker->SetGroup(AttackableGroup::Stelvane);
      attacker->SetDamage(30);
    }
    return object;
  }

  // Held by pointer so that a pool keeps its address while the vector grows.
  std::vector<std::unique_ptr<MinionPool>> pools;
  std::vector<MinionKilledType> kills;
};

TEST_F(BattleSceneTest, ContactsReachTheOwlAndTheMinions) {
  // Every kind's template is built and spawned once.
  for (int id = 1; id <= 16; ++id) {
    const std::string address = "GamePlay/Minion_" + std::to_string(id) + ".prefab";
    // The template is loaded before the pool is used, because Spawn hands back the minion in the
    // same call.
    LoadTemplate(address);
    pools.push_back(
        std::make_unique<MinionPool>(host->GetPresentation().GetInstantiator(), address, field, battle.get()));
  }
  MinionSetting setting;
  setting.HP = 50;
  setting.Attack = 7;
  // Without speed the minions stay on their grid points, so a shot placed at a position read
  // earlier still overlaps its minion.
  setting.Speed = 0;
  setting.MinMoveAngle = 180;
  setting.MaxMoveAngle = 181;
  // A Ref turns null when the minion's life ends, which a raw pointer to a pooled object would not
  // show.
  std::vector<Ref<Minion>> minions;
  for (int id = 1; id <= 16; ++id) {
    setting.MinionId = id;
    // A grid with room between the minions, below the boss's post.
    setting.Position = {-3.0f + 1.6f * static_cast<float>((id - 1) % 4),
                        -1.0f - 1.6f * static_cast<float>((id - 1) / 4), 0};
    // The index uses integer division for the row: id 1 stands at (-3, -1), id 6 at (-1.4, -2.6)
    // and id 16 at (1.8, -5.8). Pools are stored from 0, ids count from 1.
    minions.emplace_back(pools[id - 1]->Spawn(setting));
  }

  EnemySystem& enemies = *battle->Resolve<EnemySystem>();
  StagePhaseInfo phase;
  phase.PhaseType = StagePhaseType::BossWithMinions;
  phase.QuorathHp = 500;
  phase.QuorathMovePos = {{0.1f, 0.5f}, {0.8f, 0.3f}};
  enemies.InitializeQuorath(StageType::Normal, nullptr, &phase);
  // The boss arrives on a later frame. The wait is bounded, so a failed load ends in the assertion
  // with the first logged error instead of an endless loop.
  for (int i = 0; i < 60 && !enemies.GetQuorath(); ++i) host->Frame(false);
  ASSERT_TRUE(enemies.GetQuorath()) << (errors.empty() ? "no boss" : errors.front());
  Quorath& owl = *enemies.GetQuorath();
  owl.StartActionImmediately();
  Frames(80);  // the fly-in of 1.2 s to the post, after which it can be hit
  ASSERT_TRUE(owl.IsAttackable());
  ASSERT_TRUE(owl.GetHealth().IsEnabled());
  Frames(1);

  // A shot on the owl and on the first minion; the slime itself touches the Stelvane.
  const glm::vec3 boss = owl.CachedTransform().Position();
  StelvaneSide({boss.x, boss.y}, false);
  const glm::vec3 first = minions[0]->GetTransform().Position();
  StelvaneSide({first.x, first.y}, false);
  const glm::vec3 second = minions[1]->GetTransform().Position();
  engine::GameObject* stelvane = StelvaneSide({second.x, second.y}, true);
  Frames(2);

  // One contact each: 500 - 30 for the owl, 50 - 30 for the first minion, and 100 - 7 for the
  // Stelvane, 7 being the minion's Attack.
  EXPECT_DOUBLE_EQ(owl.Hp(), 470);
  EXPECT_DOUBLE_EQ(minions[0]->GetHealth().CurrentHealth(), 20);
  EXPECT_DOUBLE_EQ(stelvane->GetComponent<Health>()->CurrentHealth(), 93);
  EXPECT_TRUE(kills.empty());

  // A second shot kills the first minion: its life ends and its reference reads as null.
  StelvaneSide({first.x, first.y}, false);
  // Two shots of 30 meet a minion with 20 left, yet only one kill may be recorded.
  StelvaneSide({first.x, first.y}, false);
  Frames(2);
  EXPECT_FALSE(minions[0]);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0], MinionKilledType::ByStelvane);

  // The boss's death plays its explosion from the baked effect; the effects load on a later frame.
  battle->Resolve<VFXSystem>()->PlayEffect("Hit", boss, {1, 1, 1}, 0, "Default");
  // Far more than the 470 left, so this single hit is fatal.
  owl.GetHealth().TakeDamage(1000);
  Frames(30);
  ASSERT_TRUE(battle->Resolve<VFXSystem>()->FindPool("BloodExplosion"));
  EXPECT_EQ(battle->Resolve<VFXSystem>()->FindPool("BloodExplosion")->ActiveCount(), 1u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattleSceneTest, EffectsComeFromAPoolOfThreeAndGoBackAfterTheirKeepTime) {
  VFXSystem& effects = *battle->Resolve<VFXSystem>();
  effects.PlayEffect("Hit", {0, 0, 0}, {1, 1, 1}, 0, "Effects");
  EXPECT_FALSE(effects.FindPool("Hit")) << "the first one waits for its template";
  Frames(10);
  EffectPool* pool = effects.FindPool("Hit");
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->ActiveCount(), 1u);
  EXPECT_EQ(pool->InactiveCount(), 2u);
  for (int i = 0; i < 3; ++i) effects.PlayEffect("Hit", {0, 0, 0}, {1, 1, 1}, 0, "Default");
  EXPECT_EQ(pool->ActiveCount(), 4u) << "later ones play at once; the fourth is made on demand";
  // The 40 frames leave some margin beyond the keep time.
  Frames(40);  // the keep time of 0.5 s
  EXPECT_EQ(pool->ActiveCount(), 0u);
  // The extra fourth instance stays in the pool; it does not shrink back to three.
  EXPECT_EQ(pool->InactiveCount(), 4u);

  host->GetClock().SetTimeScale(0.1f);  // slow motion stretches an effect's stay
  effects.PlayEffect("Hit", {0, 0, 0}, {1, 1, 1}, 0, "Default");
  // At scale 0.1 the stay of 0.5 s takes 5 s of unscaled time: the effect is still there after 120
  // frames and gone after 320 in all.
  Frames(120);
  EXPECT_EQ(pool->ActiveCount(), 1u);
  Frames(200);
  EXPECT_EQ(pool->ActiveCount(), 0u);

  effects.PlayEffect("NoSuchEffect", {0, 0, 0}, {1, 1, 1}, 0, "Default");
  Frames(10);
  EXPECT_FALSE(effects.FindPool("NoSuchEffect"));
  bool reported = false;
  // Searches every line, since other errors may have been logged before this one.
  for (const auto& line : errors)
    reported |= line.find("Failed to create factory for effect: NoSuchEffect") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(BattleSceneTest, ABossThatArrivesAfterItsBattleWasLeftIsThrownAway) {
  EnemySystem& enemies = *battle->Resolve<EnemySystem>();
  StagePhaseInfo phase;
  phase.QuorathHp = 100;
  enemies.InitializeQuorath(StageType::Normal, nullptr, &phase);
  enemies.ResetState();  // the battle is left while the template loads
  Frames(30);
  EXPECT_EQ(enemies.GetQuorath(), nullptr);
  // The late boss must be gone from the scene too, not merely unknown to the system.
  EXPECT_EQ(host->GetScene().Find("Quorath"), nullptr);

  enemies.InitializeQuorath(StageType::Normal, nullptr, &phase);  // the next battle: cached, at once
  ASSERT_NE(enemies.GetQuorath(), nullptr);
  EXPECT_EQ(enemies.GetQuorath()->MaxHp(), 100);
}

TEST_F(BattleSceneTest, AMinionFromThePoolShowsItsOwnLifesHitPoints) {
  LoadTemplate("GamePlay/Minion_1.prefab");
  MinionPool pool(host->GetPresentation().GetInstantiator(), "GamePlay/Minion_1.prefab", field, battle.get());
  MinionSetting setting;
  setting.MinionId = 1;
  setting.HP = 50;
  setting.Position = {0, 0, 0};
  Minion* minion = pool.Spawn(setting);
  // Ending the first life puts the object back in the pool, so the next Spawn can return it.
  minion->BeKilled(MinionKilledType::BySelf);
  setting.HP = 70;
  ASSERT_EQ(pool.Spawn(setting), minion) << "the same object in its second life";
  minion->GetHealth().TakeDamage(5);
  Frames(1);
  // 70 - 5 gives 65; a maximum left over from the first life would show 45.
  EXPECT_EQ(minion->GetGameObject().Find("hpText")->GetComponent<engine::WorldText>()->Text(), "65");
}

TEST_F(BattleSceneTest, AKillInAMinionOnlyPhaseLowersTheProgressByTheMinionsFullHitPoints) {
  LoadTemplate("GamePlay/Minion_1.prefab");
  MinionPool pool(host->GetPresentation().GetInstantiator(), "GamePlay/Minion_1.prefab", field, battle.get());
  GamePlaySystem& play = *battle->Resolve<GamePlaySystem>();
  StagePhaseInfo phase;
  phase.PhaseType = StagePhaseType::OnlyMinions;
  play.SetPhase(&phase, 30);
  play.SetState(GamePlayState::GameStarted);
  int finished = 0;
  host->GetContainer().Resolve<engine::SignalBus>()->Subscribe<QuorathKilledFinishedSignal>(
      field->GetHandle(), [&](const QuorathKilledFinishedSignal&) { ++finished; });

  MinionSetting setting;
  setting.HP = 20;
  Minion* minion = pool.Spawn(setting);
  // Lowers the current value without a hit, so the killing blow is only 5. Progress must still
  // fall from 30 to 10; counting the blow alone would leave 25.
  minion->GetHealth().SetCurrentHealth(5);
  minion->GetHealth().TakeDamage(5);
  EXPECT_DOUBLE_EQ(play.TargetProgress(), 10) << "the full 20, not the 5 it had left";

  pool.Spawn(setting)->GetHealth().TakeDamage(20);
  // The second kill is worth 20 with only 10 left, so progress stops at 0 rather than going to
  // -10.
  EXPECT_DOUBLE_EQ(play.TargetProgress(), 0);
  EXPECT_EQ(play.State(), GamePlayState::PhaseEnd);
  play.ResetState();  // the battle is left before the phase's end is announced
  // Long enough for a pending announcement to arrive if ResetState had not dropped it.
  Frames(60);
  EXPECT_EQ(finished, 0);
}

TEST_F(BattleSceneTest, ABackgroundThatCannotLoadLeavesNoPictureAndStillCompletes) {
  engine::GameObject* backdrop = host->GetScene().CreateObject("backdrop", field);
  auto* renderer = backdrop->AddComponent<engine::SpriteRenderer>();
  renderer->SetImage("Effects/hit_spark.png");
  Frames(5);
  // A picture must really be showing first; otherwise the empty sprite at the end would prove
  // nothing.
  ASSERT_TRUE(renderer->GetSprite());
  engine::GameObject* holder = host->GetScene().CreateObject("backgrounds", field);
  auto* controller = holder->AddComponent<BackgroundController>();
  controller->SetRenderers({renderer});
  int completions = 0;
  controller->SetupBackground("NoSuchLand", [&] { ++completions; });
  EXPECT_EQ(completions, 0) << "never inside the asking call";
  Frames(10);
  // A failed load still reports completion, and exactly once, so a caller waiting for it can go
  // on.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(renderer->GetSprite());
}

}  // namespace
}  // namespace stelvane
