/*
 * Runs minion waves and items against content written by the test itself. Pictures and the
 * player's side are replaced by two small classes, bound under their interfaces so that battle
 * code reaches them as it would the real ones. The constructor wires the world, Begin writes the
 * content, starts the container and waits for the catalogue, and Step, Run or StepUntil then
 * advance time. The scene, container, catalogue and clock come from the base fixture, while the
 * contacts, tweens and random source belong to this one.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_components.hpp"
#include "battle/enemy/enemy_system.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/item/item_controller.hpp"
#include "battle/item/item_effect_target.hpp"
#include "battle/item/item_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_system.hpp"
#include "battle/minion/minion_waves.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/sprite.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/resources/sprite_provider.hpp"
#include "framework/resources/template_factory.hpp"
#include "framework/systems_fixture.hpp"
#include "framework/user/privilege_system.hpp"
#include "ui/auto_rotation.hpp"

namespace stelvane {

/// Pictures that arrive on the next frame, all of one size and with no pixels; or none when told to fail.
class NextFrameSprites final : public SpriteProvider {
 public:
  // The path and handle are ignored, so each request gets the same kind of answer. The callback is
  // only queued, never called from inside Load.
  void Load(std::string_view, const engine::Handle&, Callback callback) override {
    _pending.push_back(std::move(callback));
  }
  void Deliver() {
    // The queue is moved out before any callback runs, because a callback may call Load again.
    // That request then waits for the next Deliver instead of growing the vector being looped
    // over. The clear is needed since a moved-from vector has no specified content.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& callback : pending) {
      if (fail) {
        callback(nullptr);
      } else {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->size = {100, 100};
        callback(sprite);
      }
    }
  }
  // Read at delivery and not at request, so setting it also fails the loads already waiting. It
  // stays in force until the test resets it.
  bool fail = false;

 private:
  std::vector<Callback> _pending;
};

/// What the items did to the player's side, one word a call.
class RecordingStelvane final : public ItemEffectTarget {
 public:
  // Additions are written with a plus and removals with a minus, in call order, so comparing the
  // whole list checks both the pairing and the sequence of effects.
  void AddPrimaryMagicPropertiesBuff() override { calls.push_back("+primary"); }
  void RemovePrimaryMagicPropertiesBuff() override { calls.push_back("-primary"); }
  void AddSecondaryMagicPropertiesBuff() override { calls.push_back("+secondary"); }
  void RemoveSecondaryMagicPropertiesBuff() override { calls.push_back("-secondary"); }
  void AddPrimaryMagicDamageBuff() override { calls.push_back("+primaryDamage"); }
  void RemovePrimaryMagicDamageBuff() override { calls.push_back("-primaryDamage"); }
  void AddSecondaryMagicDamageBuff() override { calls.push_back("+secondaryDamage"); }
  void RemoveSecondaryMagicDamageBuff() override { calls.push_back("-secondaryDamage"); }
  void AddUltimateSkillDamageBuff() override { calls.push_back("+ultimateDamage"); }
  void RemoveUltimateSkillDamageBuff() override { calls.push_back("-ultimateDamage"); }
  // std::to_string gives six decimals, so 0.5 becomes "0.500000" and is cut to "slow 0.5". The cut
  // does not round: 0.25 is recorded as "slow 0.2".
  void SlowDownSpeed(float multiplier) override { calls.push_back("slow " + std::to_string(multiplier).substr(0, 3)); }
  void ResetSpeed() override { calls.push_back("speed"); }
  void ActiveShield() override { calls.push_back("+shield"); }
  void InactiveShield() override { calls.push_back("-shield"); }
  void ChargeUltimateSkill(float chargeRate) override {
    calls.push_back("charge " + std::to_string(chargeRate).substr(0, 3));
  }
  std::vector<std::string> calls;
};

/// A battlefield on a stepped clock over a scratch content folder: the catalogue, templates and pictures
/// load as in the game, and the wave controller, the item controller and the item system sit in the
/// battle's container with the battlefield, the play state and the enemy system.
class WavesFixture : public SystemsFixture {
 protected:
  /// A minion kind: its catalogue row and its template (with no picture, so it has no width).
  struct Kind {
    // Goes into the catalogue row and the template's file name alike: id 3 yields
    // GamePlay/Minion_3.prefab. Kinds in one test need different ids, or they would share a
    // template path.
    int id;
    int speed = 2;
    float baseScale = 1;
    float sizeChange = 0;
    float hitSpeedChange = 0.5f;
  };

  WavesFixture() {
    engine::RegisterRenderComponents(components);
    engine::RegisterPhysicsComponents(components);
    RegisterBattleComponents(components);
    components.Register<AutoRotation>("AutoRotation");
    renderRegistry.SetScreenSize({1080, 1920});
    GameSignalsInstaller::InstallBindings(container);
    bus = container.Resolve<engine::SignalBus>();
    container.BindInstance(&random);
    container.BindInstance(&tweens);
    container.BindInstance(&renderRegistry);
    container.BindInstance(&contacts);
    container.BindInstance(&halt);
    container.BindInstance(&container);
    // The interface is named explicitly here and on the next line; otherwise the binding would be
    // deduced as the test class, not the type that battle code asks for.
    container.BindInstance<SpriteProvider>(&sprites);
    container.BindInstance<ItemEffectTarget>(&stelvane);
    engine::GameObject* cameraObject = scene->CreateObject("MainCamera");
    container.BindInstance(cameraObject->AddComponent<engine::Camera>());
    container.BindInstance(cameraObject->AddComponent<engine::CameraImpulse>());
    container.Bind<TemplateFactory>().WithArguments(&container);
    container.Bind<BattlefieldSystem>()
        .WithHooks()
        .NonLazy()
        .WithArguments<engine::GameObject*, engine::SpriteRenderer*, glm::vec2, glm::vec2>(
            nullptr, nullptr, glm::vec2(0.1f, 0.5f), glm::vec2(0.8f, 0.3f));
    container.Bind<GamePlaySystem>();
    container.Bind<CameraController>();
    container.Bind<MinionSystem>();
    container.Bind<PrivilegeSystem>();
    field = scene->CreateObject("Battlefield");
    engine::GameObject* minions = scene->CreateObject("minionController", field);
    waves = minions->AddComponent<MinionController>();
    // One component is bound twice, by its own class and as MinionWaves, so users of either type
    // reach the same object.
    container.BindInstance(waves);
    container.BindInstance<MinionWaves>(waves);
    items = scene->CreateObject("itemController", field)->AddComponent<ItemController>();
    container.BindInstance(items);
    container.Bind<ItemSystem>().WithHooks();
    container.Bind<EnemySystem>().WithHooks();
    AddAsset("GamePlay/ItemPickup.prefab", kPickup);
  }
  // Members of a derived class are destroyed before its base, so the scene and container would
  // outlive the tweens, contacts and sprites declared here. Shutting both down in this destructor
  // keeps them from using members that are already gone.
  ~WavesFixture() override {
    // The scene goes before the contacts and tweens it uses, which this fixture owns.
    scene->Routines().StopAll();
    tweens.Clear();
    container.Shutdown();
    scene->Shutdown();
  }

  static constexpr const char* kPickup = R"(
tag: Item
components:
  CircleCollider: {radius: 0.5}
  ItemPickup: {}
children:
  buffGlow: {active: false}
  debuffGlow: {active: false}
  spriteRenderer:
    components: {SpriteRenderer: {}}
)";

  /// Writes the catalogue and a template for each kind, starts the container and reads the catalogue.
  void Begin(const std::vector<Kind>& kinds) {
    ConfigTableWriter table;
    for (const Kind& kind : kinds) {
      // The values carry no field names, so this order is the row format and must change together
      // with the code that reads it.
      table.Add(ConfigRecordWriter()
                    .Int(kind.id)
                    .Int(1)
                    .Int(kind.speed)
                    .Float(kind.baseScale)
                    .Float(kind.sizeChange)
                    .Float(kind.hitSpeedChange)
                    .IntArray(std::vector<std::int32_t>{180, 181}));
      AddAsset("GamePlay/Minion_" + std::to_string(kind.id) + ".prefab", R"(
components:
  AttackableTarget: {group: None}
  Health: {}
  Attacker: {group: Enemy}
  MinionPushHandler: {}
  MinionScaleHandler: {}
  Minion: {}
)");
    }
    AddAsset("MinionConfig", table.Text());
    container.Start();
    bool read = false;
    // A failed load leaves the flag false, so it ends like one that never finished: RunUntil gives
    // up and the assertion fails. That assertion returns from Begin only; the calling test goes on
    // unless it checks for a fatal failure.
    container.Resolve<MinionSystem>()->LoadConfig([&](bool loaded) { read = loaded; });
    ASSERT_TRUE(RunUntil([&] { return read; }));
  }

  /// One frame in the engine's order, at `seconds` of real time.
  void Step(double seconds = 1.0 / 20) {
    // Catalogue results and pictures are handed over before the game logic runs. A picture
    // requested during Tick or a component update therefore waits for the next Step, while one
    // requested from catalogue->Update arrives within the same Step.
    frameClock.BeginFrame(seconds);
    catalogue->Update();
    sprites.Deliver();
    contacts.Step();
    container.Tick();
    scene->UpdateComponents();
    tweens.Step(frameClock.DeltaTime(), frameClock.UnscaledDeltaTime());
    scene->StepRoutines();
    scene->FlushDestroyed();
  }
  void Run(double seconds, double step = 1.0 / 20) {
    // Time passes in whole steps: Run(0.12) at the default 0.05 takes three and advances 0.15
    // seconds. There is no pause for loading threads here, so use StepUntil when waiting on
    // content.
    for (double t = 0; t < seconds - 1e-9; t += step) Step(step);
  }
  /// Steps until `done` holds, waiting for the catalogue's threads as they work; false after a few seconds.
  bool StepUntil(const std::function<bool()>& done, double step = 1.0 / 20) {
    // The condition is tested before each step, so nothing advances if it already holds. At the
    // default step, 4000 rounds cover 200 simulated seconds.
    for (int i = 0; i < 4000 && !done(); ++i) {
      Step(step);
      // Simulated frames can pass far faster than a worker thread reads a file. Without this pause
      // the loop could use up its rounds while the load is still going on.
      if (catalogue->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more so that a condition met by the very last step still counts. The callable
    // thus runs again after it has returned true and should have no side effects.
    return done();
  }

  GamePlaySystem& Play() { return *container.Resolve<GamePlaySystem>(); }
  ItemSystem& Items() { return *container.Resolve<ItemSystem>(); }
  BattlefieldSystem& Field() { return *container.Resolve<BattlefieldSystem>(); }
  // Matches a substring, and in error lines only. An empty text matches as soon as any error has
  // been logged.
  bool ErrorContains(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The fixed seed gives a repeated test the same starting point for its random draws.
  engine::Random random{11};
  engine::TweenRunner tweens{log, random};
  engine::RenderRegistry renderRegistry;
  engine::ContactSystem contacts;
  GameHalt halt{log};
  NextFrameSprites sprites;
  RecordingStelvane stelvane;
  // These four are not owned: the bus comes from the container and the others from the scene, so
  // none may be used after teardown.
  engine::SignalBus* bus = nullptr;
  engine::GameObject* field = nullptr;
  MinionController* waves = nullptr;
  ItemController* items = nullptr;
};

}  // namespace stelvane
