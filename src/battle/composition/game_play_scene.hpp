#pragma once

namespace engine {
class AssetCatalogue;
class Container;
class GameObject;
class Instantiator;
class Log;
class Scene;
class TemplateLoader;
}  // namespace engine

namespace stelvane {

/// Puts the battle's part of the main scene in place before the game starts: the battlefield's template,
/// whose installer binds the battle's systems into the game's container. As a scene is there from the first
/// moment, its template is read at once rather than on a later frame. Content that has no such template (a
/// test's own) gets the systems over a bare field; a template that fails is logged as a fault and gets the same.
class GamePlayScene {
 public:
  static engine::GameObject* Compose(engine::Container& container, engine::Scene& scene, engine::AssetCatalogue& assets,
                                     engine::TemplateLoader& loader, engine::Instantiator& instantiator,
                                     engine::Log& log);
};

}  // namespace stelvane
