/*
 * Decides at the start of a drag which panel owns it, then sends the later drag and end events the
 * same way through HandsOver, so a drag cannot change hands midway.
 */
#include "ui/custom_scroll_panel.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"

namespace stelvane {

void CustomScrollPanel::Awake() {
  ScrollRect::Awake();
  // The search starts one level up so that the panel does not find itself.
  engine::GameObject* parent = GetGameObject().Parent();
  m_Parent = parent ? parent->GetComponentInParent<CustomScrollPanel>() : nullptr;
  m_Direction = Horizontal() ? Direction::Horizontal : Direction::Vertical;
}

void CustomScrollPanel::OnBeginDrag(engine::PointerEventData& data) {
  if (m_Parent) {
    // A tie counts as vertical.
    m_BeginDragDirection =
        std::abs(data.delta.x) > std::abs(data.delta.y) ? Direction::Horizontal : Direction::Vertical;
  }
  if (HandsOver()) {
    m_Parent->OnBeginDrag(data);
  } else {
    ScrollRect::OnBeginDrag(data);
  }
}

void CustomScrollPanel::OnDrag(engine::PointerEventData& data) {
  if (HandsOver()) {
    m_Parent->OnDrag(data);
  } else {
    ScrollRect::OnDrag(data);
  }
}

void CustomScrollPanel::OnEndDrag(engine::PointerEventData& data) {
  if (HandsOver()) {
    m_Parent->OnEndDrag(data);
  } else {
    ScrollRect::OnEndDrag(data);
  }
}

}  // namespace stelvane
