#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "ui/layer_order_settable.hpp"

namespace engine {
class Canvas;
}

namespace stelvane {

/// Keeps a nested canvas of a screen above its tier: its sorting order becomes the tier's plus the order the
/// template gave it.
class UICanvasLayerOrder final : public engine::Component, public ILayerOrderSettable {
 public:
  void SetLayerOrder(int layerOrder) override;

 protected:
  void Awake() override;

 private:
  Ref<engine::Canvas> _canvas;
  int _sourceLayerOrder = 0;
};

}  // namespace stelvane
