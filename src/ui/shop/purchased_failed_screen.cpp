/*
 * Wires both buttons of the failure notice to the same Close; a button the template lacks is null
 * in the loop and skipped.
 */
#include "ui/shop/purchased_failed_screen.hpp"

#include "engine/scene/fields.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void PurchasedFailedScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("okButton", _okButton);
}

void PurchasedFailedScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  for (UIButton* button : {_closeButton.Get(), _okButton.Get()}) {
    if (button) button->AddClickListener([this] { Close(); });
  }
}

}  // namespace stelvane
