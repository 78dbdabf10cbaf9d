/*
 * Reads the canvas's own order once in Awake and adds each tier to that base, so repeated calls do
 * not add up.
 */
#include "ui/ui_canvas_layer_order.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"

namespace stelvane {

void UICanvasLayerOrder::Awake() {
  _canvas = GetComponent<engine::Canvas>();
  if (_canvas) _sourceLayerOrder = _canvas->SortingOrder();
}

void UICanvasLayerOrder::SetLayerOrder(int layerOrder) {
  if (_canvas) _canvas->SetSortingOrder(layerOrder + _sourceLayerOrder);
}

}  // namespace stelvane
