/*
 * Keeps the pressed and inside flags from pointer events and turns them, with the interactable
 * state, into one of three tints. Changes made through the handlers and setters end in
 * RefreshTint, which works the tint out afresh from the current state.
 */
#include "engine/widgets/selectable.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {

void Selectable::Awake() {
  // Without a graphic named, the control shows its state on its own.
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
  // A control disabled in the middle of a press must not come back looking pressed.
  _pressed = false;
  _inside = false;
  RefreshTint();
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) _pressed = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* graphic = _targetGraphic.Get();
  if (!graphic) return;
  // Disabled wins over pressed, as a canvas group can turn interaction off during a press.
  if (!IsInteractable()) {
    graphic->SetTint(_disabledColor);
  } else if (IsPressed()) {
    graphic->SetTint(_pressedColor);
  } else {
    graphic->SetTint(_normalColor);
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  // Leaving the flag unset means a control enabled while the pointer is held does not turn
  // pressed.
  if (!IsInteractable()) return;
  _pressed = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _inside = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // The press itself is kept, so sliding back in before release shows the pressed tint again.
  _inside = false;
  RefreshTint();
}

void Selectable::Describe(Fields& fields) {
  fields.Value("interactable", _interactable);
  fields.Object("targetGraphic", _targetGraphic);
  fields.Value("normalColor", _normalColor);
  fields.Value("pressedColor", _pressedColor);
  fields.Value("disabledColor", _disabledColor);
}

}  // namespace engine
