#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_loader.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/resources/template_factory.hpp"

namespace stelvane {

/// A headless game on the baked content that is made but not started, with a battlefield of the test's own: a
/// container under the game's, a field object that makes its objects through it, a camera with its shake, and the
/// battle's frame (field rectangles, controller, camera control). A test binds what else its battle needs, then
/// starts the container.
class BattlefieldSceneTest : public ::testing::Test {
 protected:
  explicit BattlefieldSceneTest(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("stelvane-" + name + "-XXXXXX")).string();
    folder = mkdtemp(pattern.data());
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    HostOptions options;
    options.dataDir = folder;
    options.contentDir = STELVANE_CONTENT_DIR;
    options.headless = true;
    options.fixedDelayFrames = 1;
    options.startGame = false;  // only this battlefield, with no screens over it
    host = std::make_unique<GameHost>(options, log);
    engine::Scene& scene = host->GetScene();

    battle = std::make_unique<engine::Container>(log, &host->GetContainer());
    field = scene.CreateObject("Battlefield");
    field->SetContainer(battle.get());
    engine::GameObject* cameraObject = scene.CreateObject("MainCamera", field);
    camera = cameraObject->AddComponent<engine::Camera>();
    impulse = cameraObject->AddComponent<engine::CameraImpulse>();
    battle->BindInstance(camera);
    battle->BindInstance(impulse);
    battle->BindInstance(battle.get());
    battle->Bind<TemplateFactory>().WithArguments(battle.get());
    battle->Bind<BattlefieldSystem>()
        .WithHooks()
        .NonLazy()
        .WithArguments<engine::GameObject*, engine::SpriteRenderer*, glm::vec2, glm::vec2>(
            nullptr, nullptr, glm::vec2(0.1f, 0.45f), glm::vec2(0.8f, 0.35f));
    battle->Bind<GamePlaySystem>();
    battle->Bind<CameraController>();
  }
  ~BattlefieldSceneTest() override {
    host->GetScene().Routines().StopAll();
    battle->Shutdown();
    battle.reset();
    host.reset();
    std::filesystem::remove_all(folder);
  }

  void Frames(int count, bool draw = false) {
    for (int i = 0; i < count; ++i) host->Frame(draw);
  }
  /// Loads a template into the library, as a pool needs it there.
  void LoadTemplate(const std::string& address) {
    bool done = false;
    host->GetPresentation().GetTemplateLoader().Load(address, field->GetHandle(),
                                                     [&](const engine::TemplateNode* node, const std::string& error) {
                                                       EXPECT_TRUE(node) << address << ": " << error;
                                                       done = true;
                                                     });
    for (int i = 0; i < 60 && !done; ++i) host->Frame(false);
    ASSERT_TRUE(done) << address;
  }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<engine::Container> battle;
  engine::GameObject* field = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraImpulse* impulse = nullptr;
};

}  // namespace stelvane
