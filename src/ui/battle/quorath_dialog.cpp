#include "ui/battle/quorath_dialog.hpp"

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_library.hpp"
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
  fields.Object("quorathFigure", _quorathFigure);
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
  ShowFigure();
  for (const auto& frame : _frameObjs) {
    if (frame) frame->SetActive(_viewData.ShowFrame);
  }
  _textIndex = 0;
  ShowLine();
  _isStarted = true;
}

void QuorathDialog::ShowLine() {
  // The range check keeps an empty list from being indexed; the box then keeps its old text and
  // the first accepted tap closes the dialog.
  if (_txtDialog && _textIndex < static_cast<int>(_viewData.DialogIds.size())) {
    _txtDialog->SetText(
        _localizationSystem->GetText(engine::Format(DialogTextPrefix, _viewData.DialogIds[_textIndex])));
  }
  _interval = ClickInterval;
}

void QuorathDialog::ShowFigure() {
  if (!_quorathFigure) return;
  _quorathFigure->GetGameObject().SetActive(true);
  const StageInfo* stage = _stageSystem ? _stageSystem->CurrentStageInfo() : nullptr;
  if (!_rigs || !stage || !stage->QuorathInfo) return;
  const int quorathId = stage->QuorathInfo->QuorathId;
  if (quorathId == _figureQuorathId) return;
  // Recorded before the load so that showing the same Quorath again asks for no second load. It
  // also marks the answer still wanted: if 3 was asked for and then 4, the rig for 3 is dropped
  // when it arrives.
  _figureQuorathId = quorathId;
  _rigs->LoadSkeleton(engine::Format(QuorathRigAddress, quorathId), GetHandle(),
                      [this, quorathId](std::shared_ptr<const engine::SkeletonData> data) {
                        // A Quorath without a rig leaves the placeholder alone.
                        if (!data || quorathId != _figureQuorathId || !_quorathFigure) return;
                        _quorathFigure->SetSkeleton(std::move(data));
                        _quorathFigure->SetAnimation(0, "idle", true);
                      });
}

void QuorathDialog::Update() {
  if (_isStarted && _interval > 0) _interval -= _clock->DeltaTime();
  // The figure stands in for the film until the film has a picture, however it came.
  if (_quorathFigure && _quorathView && (_quorathView->IsLoadedVideo() || _quorathView->IsStartedVideo()) &&
      _quorathFigure->GetGameObject().ActiveSelf()) {
    _quorathFigure->GetGameObject().SetActive(false);
  }
}

void QuorathDialog::Next() {
  if (!_isStarted || _interval > 0) return;
  ++_textIndex;
  // With two lines, the first tap shows index 1 and the second brings the index to 2, the size,
  // and closes.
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
  // Moved out first, so the callback runs once at most and may fill _viewData anew by showing this
  // dialog again.
  auto onClosed = std::move(_viewData.OnClosed);
  _viewData.OnClosed = nullptr;
  if (wasStarted && onClosed) onClosed();
}

}  // namespace stelvane
