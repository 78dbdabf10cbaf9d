#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "catalogue_fixture.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"

namespace stelvane {

/// The catalogue fixture with a scene, its frame clock and a routine host, the template machinery, and the
/// asset, save and time systems bound, so that a system under test runs frame by frame as in the game.
class SystemsFixture : public CatalogueFixture {
 protected:
  SystemsFixture() {
    scene = std::make_unique<engine::Scene>(log, frameClock);
    scene->SetContainer(&container);
    instantiator = std::make_unique<engine::Instantiator>(*scene, components, templates);
    container.BindInstance(scene.get());
    container.BindInstance(&frameClock);
    container.BindInstance(&templates);
    container.BindInstance(&components);
    container.BindInstance(instantiator.get());
    container.BindInstance(scene->CreateObject("Root")->AddComponent<RoutineHost>());
    container.Bind<SaveSystem>();
    container.Bind<TimeUtils>();
    container.Bind<ResSystem>();
  }
  ~SystemsFixture() override {
    scene->Routines().StopAll();
    container.Shutdown();
    scene->Shutdown();
  }

  /// One frame as the game runs it: the clock, the catalogue's answers, the ticks, then the routines.
  void Frame(double seconds = 1.0 / 60) {
    frameClock.BeginFrame(seconds);
    catalogue->Update();
    container.Tick();
    scene->StepRoutines();
    scene->FlushDestroyed();
  }
  /// Runs frames until `done` holds; false if it never does within a few seconds of loading.
  bool RunUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      if (catalogue->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Runs frames until no load is pending, then one more so that answers due next frame arrive.
  void Settle() {
    RunUntil([this] { return catalogue->PendingCount() == 0; });
    Frame();
  }

  ResSystem& Res() { return *container.Resolve<ResSystem>(); }
  SaveSystem& Save() { return *container.Resolve<SaveSystem>(); }
  std::size_t ErrorCount() const {
    std::size_t count = 0;
    for (const auto& line : lines) count += line.level == engine::LogLevel::Error;
    return count;
  }

  engine::FrameClock frameClock;
  engine::TemplateLibrary templates;
  engine::ComponentRegistry components;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::Instantiator> instantiator;
};

}  // namespace stelvane
