/*
 * Finds whether a canvas has another above it, and lays out a root canvas in pixels at world
 * scale.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/screen_space.hpp"

namespace engine {

bool Canvas::IsRoot() const {
  for (const GameObject* at = GetGameObject().Parent(); at; at = at->Parent()) {
    if (at->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::FitToScreen(RectTransform& rect, const ScreenSpace& screen) {
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(screen.size);
  rect.SetLocalPosition({0, 0, 0});
  // A 1920 by 1080 screen at 100 pixels per unit gets scale 0.01 and covers 19.2 by 10.8 units.
  rect.SetLocalScale({1 / screen.pixelsPerUnit, 1 / screen.pixelsPerUnit, 1});
}

void Canvas::Describe(Fields& fields) {
  fields.Value("sortingOrder", _sortingOrder);
  fields.Value("overrideSorting", _overrideSorting);
}

}  // namespace engine
