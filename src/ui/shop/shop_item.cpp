/*
 * Gives cards an empty default fill and a depth-first walk that passes one layer order to the
 * card's own object and everything below it.
 */
#include "ui/shop/shop_item.hpp"

#include <functional>

#include "engine/scene/game_object.hpp"
#include "ui/layer_order_settable.hpp"

namespace stelvane {

void ShopItem::Initialize(const Rows& rows, int layerOrder) {
  (void)rows;
  (void)layerOrder;
}

void ShopItem::ApplyLayerOrder(int layerOrder) {
  // A std::function, because the lambda calls itself by name.
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* part = dynamic_cast<ILayerOrderSettable*>(component.get())) part->SetLayerOrder(layerOrder);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
  };
  visit(GetGameObject());
}

}  // namespace stelvane
