#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "ui/layer_order_settable.hpp"

namespace engine {
class RenderComponent;
}

namespace stelvane {

/// Keeps a world renderer inside a screen (particles, sprites, a rig) above its tier: its order becomes the
/// tier's plus the order the template gave it.
class UIRendererLayerOrder final : public engine::Component, public ILayerOrderSettable {
 public:
  void SetLayerOrder(int layerOrder) override;

 protected:
  void Awake() override;

 private:
  Ref<engine::RenderComponent> _renderer;
  int _sourceLayerOrder = 0;
};

}  // namespace stelvane
