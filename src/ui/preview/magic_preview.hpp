#pragma once

#include <memory>

#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class RawImage;
class Scene;
class Texture;
}  // namespace engine

namespace stelvane {

class TemplateFactory;

/// A live spell preview shown in a screen's raw image: the preview scene is made from its template, plays the
/// spell and draws it into a texture. A new one replaces the last; one that arrives after `End`, after another
/// was asked for, or after its owner is gone is destroyed at once, since nothing else would ever remove it.
class MagicPreview {
 public:
  void Begin(TemplateFactory& factory, engine::Scene& scene, engine::RawImage* image, int magicId);
  /// Takes the preview away and hides the image.
  void End();
  /// The preview's object while one is shown.
  engine::GameObject* Object() const;

 private:
  struct State {
    int request = 0;
    engine::Scene* scene = nullptr;
    Ref<engine::RawImage> image;
    Ref<engine::GameObject> preview;
    /// Held while the image shows it.
    std::shared_ptr<engine::Texture> texture;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace stelvane
