/*
 * Routes three buttons to one outcome: each closes the screen, and the ok button asks the review
 * system for a rating first. A button that is not set is skipped, so a layout may leave one out.
 */
#include "ui/result/review_screen.hpp"

#include "engine/scene/fields.hpp"
#include "framework/app/review_system.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void ReviewScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("cancelButton", _cancelButton);
  fields.Object("okButton", _okButton);
}

void ReviewScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_cancelButton) _cancelButton->AddClickListener([this] { Close(); });
  if (_okButton) {
    _okButton->AddClickListener([this] {
      _reviewSystem->Review();
      Close();
    });
  }
}

}  // namespace stelvane
