#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/assets/sha256.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "render_fixture.hpp"

namespace engine::testing_support {

/// A scene drawn by the render system on the 200 by 400 test screen, with sorting layers Background,
/// Default, Enemy, Player and Effects, a sprite library over a throw-away content folder, and a main camera
/// that shows 2 units above and below the origin, so one unit is 100 pixels and the origin is (100, 200).
class WorldTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-world-XXXXXX").string();
    root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "content" / "local");
    WriteManifest();
    registry = std::make_unique<RenderRegistry>(SortingLayers({"Background", "Default", "Enemy", "Player", "Effects"}));
    system = std::make_unique<RenderSystem>(*renderer, *registry, log);
    container = std::make_unique<Container>(log);
    container->BindInstance(registry.get());
    scene = std::make_unique<Scene>(log, clock);
    scene->SetContainer(container.get());
    main = scene->CreateObject("camera")->AddComponent<Camera>();
    main->SetOrthographicSize(2);
  }
  void TearDown() override {
    scene->Shutdown();
    scene.reset();
    library.reset();
    catalogue.reset();
    container.reset();
    system.reset();
    registry.reset();
    RenderTest::TearDown();
    std::error_code code;
    std::filesystem::remove_all(root, code);
  }

  /// Adds a file to the content folder; call before `Library`.
  void AddContent(const std::string& address, const std::string& bytes) {
    const auto path = root / "content" / "local" / address;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    manifest["assets"][address] = {
        {"size", bytes.size()},
        {"sha256", Sha256::OfHex({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()})},
        {"remote", false}};
    WriteManifest();
  }
  std::string PngBytes(const Bitmap& picture) {
    const auto path = root / "picture.png";
    picture.WritePng(path.string());
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  /// The library, made (and bound for sprite renderers) on first use.
  SpriteLibrary& Library() {
    if (!library) {
      AssetCatalogueOptions options;
      options.contentDir = root / "content";
      options.cacheDir = root / "cache";
      catalogue = std::make_unique<AssetCatalogue>(options, log);
      library = std::make_unique<SpriteLibrary>(*renderer, catalogue.get(), &log);
      container->BindInstance(library.get());
    }
    return *library;
  }

  /// One frame's answers and updates, with no drawing.
  void Step(double seconds = 1.0 / 60) {
    clock.BeginFrame(seconds);
    if (catalogue) catalogue->Update();
    if (library) library->Update();
    scene->UpdateComponents();
    scene->StepRoutines();
    scene->FlushDestroyed();
  }

  /// Runs frames until `done` holds, for at most two seconds of real time (loads finish on other threads).
  template <typename Done>
  bool StepUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Bitmap Draw() {
    renderer->BeginCapture();
    system->Render();
    return renderer->EndCapture();
  }

  /// A sprite of a solid square picture, `pixels` on a side (one unit is 100).
  SpriteRenderer* Square(const std::string& name, glm::vec2 at, Color8 color, int pixels = 100) {
    GameObject* object = scene->CreateObject(name);
    object->GetTransform().SetPosition({at.x, at.y, 0});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(
        Sprite::FromTexture(std::make_shared<Texture>(renderer->CreateTexture(Solid(pixels, pixels, color)))));
    return sprite;
  }

  std::filesystem::path root;
  nlohmann::json manifest = {{"assets", nlohmann::json::object()}};
  FrameClock clock;
  std::unique_ptr<RenderRegistry> registry;
  std::unique_ptr<RenderSystem> system;
  std::unique_ptr<Container> container;
  std::unique_ptr<AssetCatalogue> catalogue;
  std::unique_ptr<SpriteLibrary> library;
  std::unique_ptr<Scene> scene;
  Camera* main = nullptr;

 private:
  void WriteManifest() { std::ofstream(root / "content" / "manifest.json") << manifest.dump(); }
};

}  // namespace engine::testing_support
