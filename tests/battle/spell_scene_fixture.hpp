#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battlefield_scene_fixture.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_waves.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/magic_setting.hpp"

namespace stelvane {

/// The wave controller as the enemy system sees it: the minions a test placed, for spells that seek the
/// nearest enemy.
class PlacedWaves final : public MinionWaves {
 public:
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
  std::vector<Minion*> minions;
};

// The shipped fire ball and black hole in the game's own composition: spells made through a container of the
// Stelvane's side, baked minions on the field, real contacts, effects and drawing.
class SpellSceneTest : public BattlefieldSceneTest {
 protected:
  SpellSceneTest() : BattlefieldSceneTest("spells") {
    engine::Scene& scene = host->GetScene();
    camera->GetGameObject().GetTransform().SetPosition({0, 0, -10});
    battle->Bind<VFXSystem>().WithHooks().WithArguments(battle.get(), field);
    battle->BindInstance<MinionWaves>(&waves);
    battle->Bind<EnemySystem>();
    battle->Start();
    bus = host->GetContainer().Resolve<engine::SignalBus>();
    bus->Subscribe<MinionKilledSignal>(
        field->GetHandle(), [this](const MinionKilledSignal& signal) { kills.push_back(signal.KilledType); });

    stelvaneSide = std::make_unique<engine::Container>(log, battle.get());
    stelvane = scene.CreateObject("Stelvane", field);
    stelvane->SetContainer(stelvaneSide.get());
    stelvane->GetTransform().SetPosition({0, -6, 0});
  }
  ~SpellSceneTest() override {
    pool.reset();
    host->GetScene().Routines().StopAll();
    host->GetScene().Destroy(field);
    host->Frame(false);
    battle->Shutdown();  // the Stelvane's side goes after the battle has ended, before the battle's container
    stelvaneSide.reset();
  }

  template <typename T>
  T* MakeSpell(const std::string& address, const MagicSetting& setting) {
    LoadTemplate(address);
    engine::GameObject* object =
        host->GetPresentation().GetInstantiator().Instantiate(address, stelvane, stelvaneSide.get());
    T* spell = object->GetComponent<T>();
    EXPECT_TRUE(spell);
    spell->SetUp(setting);
    return spell;
  }
  Minion* SpawnMinion(glm::vec2 at, double hp) {
    if (!pool) {
      LoadTemplate("GamePlay/Minion_1.prefab");
      pool = std::make_unique<MinionPool>(host->GetPresentation().GetInstantiator(), "GamePlay/Minion_1.prefab", field,
                                          battle.get());
    }
    MinionSetting setting;
    setting.MinionId = 1;
    setting.HP = hp;
    setting.Attack = 1;
    setting.Speed = 0;
    setting.MinMoveAngle = 180;
    setting.MaxMoveAngle = 181;
    setting.Position = {at.x, at.y, 0};
    Minion* minion = pool->Spawn(setting);
    waves.minions.push_back(minion);
    return minion;
  }
  static MagicSetting Properties(int magicId, std::vector<MagicProperty> properties,
                                 std::optional<std::vector<MagicProperty>> constants = std::nullopt) {
    MagicSetting setting;
    setting.MagicId = magicId;
    setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
    setting.ConstantProperties = std::move(constants);
    return setting;
  }
  /// A picture of the field, for a person to look at, beside the build's other pictures.
  void Shot(const std::string& name) {
    const std::filesystem::path shots = std::filesystem::path(BAKED_CONTENT).parent_path() / "spells";
    std::filesystem::create_directories(shots);
    host->Screenshot(shots / (name + ".png"));
  }

  PlacedWaves waves;
  std::unique_ptr<engine::Container> stelvaneSide;
  engine::GameObject* stelvane = nullptr;
  engine::SignalBus* bus = nullptr;
  std::unique_ptr<MinionPool> pool;
  std::vector<MinionKilledType> kills;
};

}  // namespace stelvane
