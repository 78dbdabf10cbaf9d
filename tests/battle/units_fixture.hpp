/*
 * Builds a small battle world by hand for tests and moves it forward one frame at a time. The
 * constructor binds the fixture's own members and a few scene components into one container, from
 * which the battle's systems are then resolved. A test adds what it needs, calls Start, and drives
 * time with Frame or Run, whose seconds come from the test and not from a wall clock. Error lines
 * logged on the way gather in a list the test can inspect.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_components.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/container.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/routine_host.hpp"

namespace stelvane {

/// A battle's world without drawing: a scene on a stepped clock with its container, tweens, signals, a
/// 1080x1920 camera at the origin, the battlefield's rectangles and the battle's components, so that units
/// made from templates run frame by frame as in the game.
class UnitsFixture : public ::testing::Test {
 protected:
  UnitsFixture() {
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      // The line is only a view lent for the call, so emplace_back builds an owned string from it.
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    scene.SetContainer(&container);
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    RegisterBattleComponents(registry);
    renderRegistry.SetScreenSize({1080, 1920});
    container.BindInstance(&log);
    container.BindInstance(&scene);
    container.BindInstance(&scene.Slots());
    container.BindInstance(&clock);
    container.BindInstance(&random);
    container.BindInstance(&tweens);
    container.BindInstance(&renderRegistry);
    container.BindInstance(&instantiator);
    container.BindInstance(&library);
    GameSignalsInstaller::InstallBindings(container);
    bus = container.Resolve<engine::SignalBus>();
    engine::GameObject* cameraObject = scene.CreateObject("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    impulse = cameraObject->AddComponent<engine::CameraImpulse>();
    container.BindInstance(camera);
    container.BindInstance(impulse);
    container.BindInstance(scene.CreateObject("Root")->AddComponent<RoutineHost>());
    // The argument types are spelled out because a bare nullptr would deduce as std::nullptr_t,
    // not as the two pointer types.
    container.Bind<BattlefieldSystem>()
        .WithHooks()
        .NonLazy()
        .WithArguments<engine::GameObject*, engine::SpriteRenderer*, glm::vec2, glm::vec2>(
            nullptr, nullptr, glm::vec2(0.1f, 0.5f), glm::vec2(0.8f, 0.3f));
    container.Bind<CameraController>();
  }
  // Routines and tweens stop first, so none of them is left holding objects that the container or
  // the scene then tears down.
  ~UnitsFixture() override {
    scene.Routines().StopAll();
    tweens.Clear();
    container.Shutdown();
    scene.Shutdown();
  }

  void Start() { container.Start(); }
  BattlefieldSystem& Field() { return *container.Resolve<BattlefieldSystem>(); }

  /// One frame in the engine's order.
  void Frame(double seconds = 1.0 / 20) {
    // The clock moves first because the tweens read its deltas below. Destroyed objects are
    // flushed last, after each other step of the frame has run.
    clock.BeginFrame(seconds);
    container.Tick();
    scene.UpdateComponents();
    tweens.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
    scene.StepRoutines();
    scene.FlushDestroyed();
  }
  void Run(double seconds, double step = 1.0 / 20) {
    // The tolerance absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which without
    // it would add an eleventh frame to Run(1.0, 0.1). The step must be positive or the loop never
    // ends.
    for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
  }

  // Declared first because the scene, the container and the tweens take it in their constructors.
  engine::Log log;
  std::vector<std::string> errors;
  engine::FrameClock clock;
  engine::Random random{7};
  // The scene outlives the container: the signal bus that the container owns holds a slot of the scene's table.
  engine::Scene scene{log, clock};
  engine::Container container{log};
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library;
  engine::Instantiator instantiator{scene, registry, library};
  engine::RenderRegistry renderRegistry;
  engine::TweenRunner tweens{log, random};
  engine::SignalBus* bus = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraImpulse* impulse = nullptr;
};

}  // namespace stelvane
