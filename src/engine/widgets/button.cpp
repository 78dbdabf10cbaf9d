/*
 * Passes a pointer click on to _onClick while the button is interactable.
 */
#include "engine/widgets/button.hpp"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) _onClick.Invoke();
}

}  // namespace engine
