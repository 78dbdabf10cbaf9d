/*
 * Hooks the subclass's OnClick to the button on the same object, if there is one.
 */
#include "ui/home/home_entrance_button.hpp"

#include "engine/scene/game_object.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void HomeEntranceButton::Awake() {
  _button = engine::Ref<UIButton>(GetComponent<UIButton>());
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

}  // namespace stelvane
