/*
 * Answers questions about what the screen shows from the scene's widgets: boxes, hits, drawing
 * order and label text. Boxes come from the transforms, hits from the view's own event system, and
 * front order from a fresh walk over the canvases, which InFront makes twice per comparison. The
 * scene is held by reference and must outlive the view.
 */
#include "playtest/widget_interface_view.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas_walk.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace playtest {

namespace {
bool IsInside(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

template <typename Handler>
bool Answers(const engine::GameObject& object) {
  for (const auto& component : object.Components()) {
    // The cast finds components that also implement Handler. Disabled or inactive ones do not
    // count, so an object whose handlers are all switched off is not tappable.
    if (dynamic_cast<const Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
  }
  return false;
}
}  // namespace

WidgetInterfaceView::WidgetInterfaceView(engine::Scene& scene, engine::ScreenSpace screen)
    : _scene(scene), _screen(screen), _events(scene, screen) {}

std::optional<glm::vec4> WidgetInterfaceView::ScreenRect(const engine::GameObject& object) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
  if (!rect) return std::nullopt;
  glm::vec2 low{0, 0}, high{0, 0};
  bool first = true;
  for (const glm::vec2 corner : rect->WorldCorners()) {
    const glm::vec2 point = _screen.WorldToScreen(corner);
    // The first corner seeds both bounds, since starting from (0, 0) could stretch the box to the
    // origin. Screen points (10, 50), (10, 20), (40, 20) and (40, 50) give (10, 20, 30, 30).
    low = first ? point : glm::min(low, point);
    high = first ? point : glm::max(high, point);
    first = false;
  }
  return glm::vec4(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool WidgetInterfaceView::Tappable(const engine::GameObject& object) const {
  return Answers<engine::PointerDownHandler>(object) || Answers<engine::PointerClickHandler>(object) ||
         Answers<engine::BeginDragHandler>(object);
}

const engine::GameObject* WidgetInterfaceView::HitAt(glm::vec2 point) const { return _events.Raycast(point); }

long WidgetInterfaceView::FrontRank(const engine::GameObject& object) const {
  long rank = 0, front = -1;
  for (const engine::WalkedCanvas& canvas : engine::WalkCanvases(_scene, _screen)) {
    for (const engine::WalkedGraphic& item : canvas.graphics) {
      // Ranks run on across canvases and the last match wins. If a panel, a separate button and
      // that button's label are drawn in that order, the panel gets 0 and the button gets 2 from
      // its label.
      if (IsInside(&item.graphic->GetGameObject(), object)) front = rank;
      ++rank;
    }
  }
  return front;
}

bool WidgetInterfaceView::InFront(const engine::GameObject& a, const engine::GameObject& b) const {
  return FrontRank(a) > FrontRank(b);
}

std::optional<ShownText> WidgetInterfaceView::Text(const engine::GameObject& object) const {
  auto* label = object.GetComponent<engine::Label>();
  if (!label) return std::nullopt;
  return ShownText{label->Text(), label->Overflow()};
}

}  // namespace playtest
