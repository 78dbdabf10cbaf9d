/*
 * A tap on the button runs the retry action first, if one is set, and then closes the dialog. The
 * action is looked up at tap time, so the latest record stored by OnShow counts.
 */
#include "ui/download/downloaded_failed_screen.hpp"

#include "engine/scene/fields.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void DownloadedFailedScreen::Describe(engine::Fields& fields) { fields.Object("okButton", _okButton); }

void DownloadedFailedScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_okButton) {
    _okButton->AddClickListener([this] {
      if (_screenData.OnRetry) _screenData.OnRetry();
      Close();
    });
  }
}

void DownloadedFailedScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  if (const auto* record = DataAs<DownloadedFailedScreenData>(data)) _screenData = *record;
}

}  // namespace stelvane
