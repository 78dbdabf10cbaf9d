/*
 * Adds to whatever order each canvas has now: 5 raised by 10 twice gives 25, while LayerOrder()
 * reports the last 10.
 */
#include "ui/ui_layer_order.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"

namespace stelvane {

void UILayerOrder::Describe(engine::Fields& fields) { fields.Objects("renderCanvas", _renderCanvas); }

void UILayerOrder::SetLayerOrder(int layerOrder) {
  _layerOrder = layerOrder;
  for (const auto& canvas : _renderCanvas) {
    if (canvas) canvas->SetSortingOrder(canvas->SortingOrder() + layerOrder);
  }
}

}  // namespace stelvane
