/*
 * Tells a tap from a drag by how far the release lies from the press. OnPointerDown records the
 * pointer and the opener's place. OnDrag and OnPointerUp measure from those, so the press must
 * come first.
 */
#include "ui/developer/gm_drag.hpp"

#include <glm/geometric.hpp>

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void GMDrag::Describe(engine::Fields& fields) { fields.Object("target", _target); }

void GMDrag::Awake() {
  tran = GetGameObject().GetComponent<engine::RectTransform>();
  OnClicked.Add(GetHandle(), [this] {
    if (_target) _target->SetActive(!_target->ActiveSelf());
  });
}

void GMDrag::OnPointerDown(engine::PointerEventData& data) {
  _pointDown = data.position;
  if (tran) pointerOffset = tran->AnchoredPosition();
}

void GMDrag::OnBeginDrag(engine::PointerEventData& data) { (void)data; }

void GMDrag::OnDrag(engine::PointerEventData& data) {
  if (!tran) return;
  const auto* parent =
      GetGameObject().Parent() ? GetGameObject().Parent()->GetComponent<engine::RectTransform>() : nullptr;
  if (!parent) return;
  // The opener keeps the place it was grabbed at under the finger: where it started plus the way the finger went.
  engine::PointerEventData pressed = data;
  // Both points are turned into the parent's space before subtracting, so the move is in the same
  // units as the anchored position.
  pressed.position = _pointDown;
  const glm::vec2 moved = data.LocalPosition(*parent) - pressed.LocalPosition(*parent);
  tran->SetAnchoredPosition(pointerOffset + moved);
}

void GMDrag::OnPointerUp(engine::PointerEventData& data) {
  // A press at (100, 100) released at (106, 104) is about 7.2 away, a tap.
  const bool tap = glm::distance(data.position, _pointDown) <= ClickSlop;
  pointerOffset = {0, 0};
  if (tap) OnClicked.Invoke();
}

}  // namespace stelvane
