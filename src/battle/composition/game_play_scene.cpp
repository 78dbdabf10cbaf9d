/*
 * Builds the battlefield while the caller waits: it starts the template load, updates the asset
 * catalogue until the callback reports, then instantiates the result. A missing address, a failed
 * or late load, or a standard exception leaves no root, and a plain object with an installer takes
 * its place.
 */
#include "battle/composition/game_play_scene.hpp"

#include <chrono>
#include <string>
#include <thread>

#include "battle/composition/game_play_installer.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_loader.hpp"

namespace stelvane {

namespace {
constexpr int kMostTries = 20000;  // of a millisecond each
}

engine::GameObject* GamePlayScene::Compose(engine::Container& container, engine::Scene& scene,
                                           engine::AssetCatalogue& assets, engine::TemplateLoader& loader,
                                           engine::Instantiator& instantiator, engine::Log& log) {
  const std::string address = GamePlayInstaller::SceneTemplate;
  engine::GameObject* root = nullptr;
  if (assets.GetLocation(address) != engine::AssetLocation::Missing) {
    const engine::TemplateNode* node = nullptr;
    std::string error;
    bool done = false;
    {
      // The callback writes to this function's locals by reference, so its owner lasts just for
      // this block, which spans the wait.
      engine::Lifetime owner(scene.Slots());
      loader.Load(address, owner.GetHandle(), [&](const engine::TemplateNode* loaded, const std::string& failure) {
        node = loaded;
        error = failure;
        done = true;
      });
      // Gives up after 20000 sleeps of at least 1 ms, so no sooner than about 20 seconds.
      for (int i = 0; i < kMostTries && !done; ++i) {
        assets.Update();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    if (node) {
      try {
        root = instantiator.Instantiate(*node, nullptr, &container);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
    }
    // Without `done` the callback never ran and `error` is still empty, hence the separate text.
    if (!root) log.Error("The battlefield could not be built: {}", done ? error : address + " never arrived");
  }
  if (!root) {
    root = scene.CreateObject("GamePlay");
    // No template has filled this installer's fields, so it makes its own camera and skips the
    // optional parts.
    root->AddComponent<GamePlayInstaller>()->InstallBindings(container);
  }
  return root;
}

}  // namespace stelvane
