/*
 * Reads the renderer's order once in Awake and offsets each tier from it; without a renderer both
 * steps do nothing.
 */
#include "ui/ui_renderer_layer_order.hpp"

#include "engine/render/render_component.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void UIRendererLayerOrder::Awake() {
  _renderer = GetComponent<engine::RenderComponent>();
  if (_renderer) _sourceLayerOrder = _renderer->OrderInLayer();
}

void UIRendererLayerOrder::SetLayerOrder(int layerOrder) {
  if (_renderer) _renderer->SetOrderInLayer(layerOrder + _sourceLayerOrder);
}

}  // namespace stelvane
