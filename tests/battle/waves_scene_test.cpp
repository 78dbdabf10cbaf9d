/*
 * Plays one battle through from the first minion wave to a collected item, stepping the host frame
 * by frame. The fixture's constructor binds controllers and systems into the battle container,
 * starts it, and subscribes listeners that fill the kill count and the list of item effects; the
 * test then advances frames and reads those and the controllers' lists. Each stage feeds the next:
 * the shot needs a minion on screen, the pickup is made where that minion stood, and the player
 * body is put just under the pickup.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/attackable_group.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_pickup.hpp"
#include "battle/item/item_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_system.hpp"
#include "battle/minion/minion_waves.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/template_factory.hpp"

#include "battlefield_scene_fixture.hpp"

namespace stelvane {
namespace {

// Waves of the baked minions and the baked item pickup in the game's own composition.
class WavesSceneTest : public BattlefieldSceneTest {
 protected:
  // Creates both controllers under the field and makes all bindings before battle->Start(). It
  // ends by waiting for the minion catalogue, so a test body begins with the config already read.
  WavesSceneTest() : BattlefieldSceneTest("waves") {
    engine::Scene& scene = host->GetScene();
    waves = scene.CreateObject("minionController", field)->AddComponent<MinionController>();
    battle->BindInstance(waves);
    // The same controller is bound a second time under MinionWaves, so whoever resolves that type
    // gets this very object.
    battle->BindInstance<MinionWaves>(waves);
    items = scene.CreateObject("itemController", field)->AddComponent<ItemController>();
    battle->BindInstance(items);
    battle->Bind<ItemSystem>().WithHooks();
    battle->Bind<EnemySystem>().WithHooks();
    battle->Bind<VFXSystem>().WithHooks().WithArguments(battle.get(), field);
    battle->Start();
    bus = host->GetContainer().Resolve<engine::SignalBus>();
    // Both subscriptions are tied to the field's handle, while their lambdas write into this
    // fixture's members.
    bus->Subscribe<MinionKilledSignal>(field->GetHandle(), [this](const MinionKilledSignal&) { ++kills; });
    bus->Subscribe<ItemEffectActiveSignal>(field->GetHandle(),
                                           [this](const ItemEffectActiveSignal& s) { effects.push_back(s.Item->Id); });

    MinionSystem& catalogue = *host->GetContainer().Resolve<MinionSystem>();
    bool read = false;
    catalogue.LoadConfig([&](bool loaded) { read = loaded; });
    // The answer may come on a later frame, so frames run until the callback reports success, at
    // most 60 of them. A load that reports false also uses up the loop and fails the check below.
    for (int i = 0; i < 60 && !read; ++i) host->Frame(false);
    EXPECT_TRUE(read);
  }
  // Puts a circle collider with an attacker of the Stelvane group at the given point. The damage
  // of 1e9 dwarfs the 300 hp in the rules, so one hit kills however the wave's health is shared
  // out.
  engine::GameObject* Shot(glm::vec3 at) {
    engine::GameObject* object = host->GetScene().CreateObject("shot", field);
    object->GetTransform().SetPosition(at);
    object->AddComponent<engine::CircleCollider>();
    Attacker* attacker = object->AddComponent<Attacker>();
    attacker->SetGroup(AttackableGroup::Stelvane);
    attacker->SetDamage(1e9);
    return object;
  }

  engine::SignalBus* bus = nullptr;
  MinionController* waves = nullptr;
  ItemController* items = nullptr;
  int kills = 0;
  std::vector<int> effects;
};

TEST_F(WavesSceneTest, BakedMinionsComeInWavesDieToShotsAndDropItemsThePlayerCollects) {
  GamePlaySystem& play = *battle->Resolve<GamePlaySystem>();
  play.SetState(GamePlayState::GameStarted);
  MinionSpawnSetting rules;
  rules.QuorathHp = 300;
  rules.MinionIds = {1, 2};
  rules.SpawnIntervalMin = 2;
  rules.SpawnIntervalMax = 3;
  rules.MinMinionsPerWave = 2;
  rules.MaxMinionsPerWave = 3;
  rules.WaveHpPercentage = 0.1f;
  battle->Resolve<EnemySystem>()->StartSpawnMinions(nullptr);  // no phase: nothing happens
  waves->StartGame(rules);
  for (int i = 0; i < 120 && waves->Minions().empty(); ++i) Frames(1);
  ASSERT_FALSE(waves->Minions().empty()) << (errors.empty() ? "no wave" : errors.front());
  // The loop above stops on the first frame that shows a minion, so the 2 to 3 check also demands
  // that a wave arrives whole, not one by one.
  const std::size_t firstWave = waves->Minions().size();
  EXPECT_GE(firstWave, 2u);
  EXPECT_LE(firstWave, 3u);
  for (Minion* minion : waves->Minions()) {
    // The catalogue's growth is per percent of the wave: a minion never gets more than its kind's full growth.
    EXPECT_GE(minion->GetTransform().LossyScale().x, 0.9f);
    EXPECT_LE(minion->GetTransform().LossyScale().x, 1.6f);
  }
  // The interval is game time, which the game's own bullet time may stretch while the battle settles.
  for (int i = 0; i < 12 * 60 && waves->Minions().size() <= firstWave; ++i) Frames(1);
  EXPECT_GT(waves->Minions().size(), firstWave) << "a second wave";

  // The minions drift down into the screen, where a shot kills one.
  Frames(4 * 60);
  Minion* target = nullptr;
  for (Minion* minion : waves->Minions()) {
    if (minion->IsAttackable()) target = minion;
  }
  ASSERT_TRUE(target) << "some minion is on screen and hittable";
  // The position is copied before the shot because the target may be gone afterwards. From then on
  // the pointer is only compared by value, never followed.
  const glm::vec3 at = target->GetTransform().Position();
  Shot(at);
  Frames(2);
  EXPECT_GE(kills, 1);
  EXPECT_EQ(std::count(waves->Minions().begin(), waves->Minions().end(), target), 0);

  // Its drop: the baked pickup with its picture, which the player's body collects.
  const std::vector<std::int32_t> ids = {1, 2};
  const std::vector<int> weights = {3, 1};
  battle->Resolve<ItemSystem>()->GenerateItem(ids, weights, at, nullptr);
  for (int i = 0; i < 60 && items->Pickups().empty(); ++i) Frames(1);
  // Exactly one pickup: the two ids are alternatives weighted 3 to 1, not two drops.
  ASSERT_EQ(items->Pickups().size(), 1u);
  ItemPickup* pickup = items->Pickups().front();
  Frames(5);
  ASSERT_TRUE(pickup->CanBeCollected()) << "its picture is in";
  auto* token = pickup->GetGameObject().Find("spriteRenderer")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(token->GetSprite());
  EXPECT_GT(pickup->LeftBoundary(), battle->Resolve<BattlefieldSystem>()->StelvaneMoveBoundary().x + 0.1f)
      << "the limits allow for the token's width";

  // A tag and a circle collider are all the pickup needs to recognise the player. The body sits
  // 0.5 below it, close enough for the two to meet.
  engine::GameObject* player = host->GetScene().CreateObject("stelvane", field);
  player->SetTag("Player");
  player->GetTransform().SetPosition(pickup->GetTransform().Position() + glm::vec3(0, -0.5f, 0));
  player->AddComponent<engine::CircleCollider>();
  Frames(10);
  // Ten frames pass near the pickup, yet the effect must be signalled once. Either id is accepted,
  // since the draw is weighted and not fixed.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(effects[0] == 1 || effects[0] == 2);
  EXPECT_EQ(items->ActiveEffects().size(), 1u);
  Frames(30);  // the pick-up flash loads and plays
  // Ids up to 5 flash as buffs and higher ones as debuffs; with 1 or 2 drawn here, it is the buff
  // flash whose pool must exist.
  const char* flash = effects[0] <= 5 ? ItemPickup::BuffEffect : ItemPickup::DebuffEffect;
  EXPECT_TRUE(battle->Resolve<VFXSystem>()->FindPool(flash));

  battle->Resolve<EnemySystem>()->ResetState();
  battle->Resolve<ItemSystem>()->ResetState();
  Frames(2);
  EXPECT_TRUE(waves->Minions().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
