#include "ui/battle/quorath_dialog.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "ui/quorath_view.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void QuorathDialog::Describe(engine::Fields& fields) {
  fields.Object("button", _button);
  fields.Object("quorathView", _quorathView);
  fields.Object("txtDialog", _txtDialog);
  fields.Objects("frameObjs", _frameObjs);
}

void QuorathDialog::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_button) _button->AddClickListener([this] { Next(); });
}

void QuorathDialog::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<QuorathDialogScreenData>(data);
  if (!record) return;
  _viewData = *record;
  if (_quorathView) _quorathView->LoadQuorathVideo(_viewData.QuorathVideoId, true, false);
  for (const auto& frame : _frameObjs) {
    if (frame) frame->SetActive(_viewData.ShowFrame);
  }
  _textIndex = 0;
  ShowLine();
  _isStarted = true;
}

void QuorathDialog::ShowLine() {
  if (_txtDialog && _textIndex < static_cast<int>(_viewData.DialogIds.size())) {
    _txtDialog->SetText(
        _localizationSystem->GetText(engine::Format(DialogTextPrefix, _viewData.DialogIds[_textIndex])));
  }
  _interval = ClickInterval;
}

void QuorathDialog::Update() {
  if (_isStarted && _interval > 0) _interval -= _clock->DeltaTime();
}

void QuorathDialog::Next() {
  if (!_isStarted || _interval > 0) return;
  ++_textIndex;
  if (_textIndex >= static_cast<int>(_viewData.DialogIds.size())) {
    Close();
    return;
  }
  ShowLine();
}

void QuorathDialog::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  const bool wasStarted = _isStarted;
  _isStarted = false;
  auto onClosed = std::move(_viewData.OnClosed);
  _viewData.OnClosed = nullptr;
  if (wasStarted && onClosed) onClosed();
}

}  // namespace stelvane
