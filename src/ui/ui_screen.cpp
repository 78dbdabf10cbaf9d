#include "ui/ui_screen.hpp"

#include <functional>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "ui/layer_order_settable.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void UIScreen::OnInit(const ScreenData&) {
  _cachedTransform = &GetTransform();
  // Pictures are asked for as the screen first comes up rather than when it is first drawn, so that its first
  // drawing, or a picture taken by a run that has drawn nothing yet, already has them.
  std::vector<engine::Image*> images;
  GetGameObject().GetComponentsInChildren(images, true);
  for (engine::Image* image : images) (void)image->CurrentSprite();
}

void UIScreen::OnShow(const ScreenData&) {}

void UIScreen::OnHide(const ScreenData&) {}

void UIScreen::SetLayerOrder(int layerOrder) {
  _layerOrder = layerOrder;
  // Depth first in hierarchy order; parts on objects that are off now keep their template order.
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
      if (auto* part = dynamic_cast<ILayerOrderSettable*>(component.get())) part->SetLayerOrder(layerOrder);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
  };
  visit(GetGameObject());
}

void UIScreen::Close() { _uiSystem->CloseScreen(*this); }

}  // namespace stelvane
