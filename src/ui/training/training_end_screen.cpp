/*
 * Presents a training result in one of three layouts, chosen from the level reached and the
 * earlier best: no level at all, best not beaten, or new best. OnShow locks the tap for a moment,
 * switches the layout groups and fills their labels; Tap goes home and closes. OnInit has to run
 * before OnShow, because it looks up the canvas group through which the upgrade mark is hidden.
 */
#include "ui/training/training_end_screen.hpp"

#include "battle/procedures/training_end_procedure.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "ui/image_flicker.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void TrainingEndScreen::Describe(engine::Fields& fields) {
  fields.Object("tapToContinue", _tapToContinue);
  fields.Object("txtDesc", _txtDesc);
  fields.Object("txtProfitPerMin", _txtProfitPerMin);
  fields.Object("unchangedState1", _unchangedState1);
  fields.Object("txtCurrentLevel1", _txtCurrentLevel1);
  fields.Object("unchangedState2", _unchangedState2);
  fields.Object("txtCurrentLevel2", _txtCurrentLevel2);
  fields.Object("txtBestLevel", _txtBestLevel);
  fields.Object("changedState", _changedState);
  fields.Object("txtNewLevel", _txtNewLevel);
  fields.Object("txtMaxLevel", _txtMaxLevel);
  fields.Object("upgradeMark", _upgradeMark);
}

void TrainingEndScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_upgradeMark) {
    _upgradeMarkGroup = Ref<engine::CanvasGroup>(_upgradeMark->GetComponent<engine::CanvasGroup>());
  }
  if (_tapToContinue) _tapToContinue->AddClickListener([this] { Tap(); });
}

std::string TrainingEndScreen::LevelText(std::int32_t level) const {
  return _localizationSystem->GetText("UI/Training/LevelText", level);
}

void TrainingEndScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<TrainingEndScreenData>(data);
  if (!record) return;
  _screenData = *record;
  if (_tapToContinue) {
    // Locked anew at every show that brings a record, then released after TapLockSeconds. Tap
    // reads the same flag.
    _tapToContinue->SetInteractable(false);
    _tapToContinue->SetInteractableWithDelay(true, TapLockSeconds);
  }
  const auto setText = [](const Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  const auto setActive = [](const Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  };
  // A flicker of an earlier show would otherwise go on over this one.
  if (_upgradeMark) _upgradeMark->StopFlicker();
  const std::int32_t current = record->CurrentLevel;
  const std::int32_t best = record->LatestMaxLevel;
  // This case has to come first and return: 0 against 0 would also count as "not beaten" below and
  // show the second layout with its best level. Here the rate is written as 0, whatever the record
  // holds.
  if (current == 0 && best == 0) {
    setActive(_unchangedState1, true);
    setActive(_unchangedState2, false);
    setActive(_changedState, false);
    setText(_txtDesc, _localizationSystem->GetText("UI/Training/UnChangedDesc"));
    setText(_txtCurrentLevel1, LevelText(0));
    setText(_txtProfitPerMin, _localizationSystem->GetText("UI/Training/ProfitPerMinText", 0));
    if (_upgradeMarkGroup) _upgradeMarkGroup->SetAlpha(0);
    return;
  }
  setActive(_unchangedState1, false);
  // Strictly greater, so equalling the best is no new best. With a best of 7, level 8 shows the
  // changed layout, while 7 or 5 shows the second unchanged one.
  const bool newBest = best < current;
  setActive(_unchangedState2, !newBest);
  setActive(_changedState, newBest);
  if (newBest) {
    if (_upgradeMark) {
      // The callback gets a Ref of its own rather than `this`, so it does not depend on the screen
      // being alive and can test whether the group still is.
      Ref<engine::CanvasGroup> group = _upgradeMarkGroup;
      _upgradeMark->StartFlicker([group] {
        if (group) group->SetAlpha(1);
      });
    }
    setText(_txtDesc, _localizationSystem->GetText("UI/Training/ChangedDesc"));
    setText(_txtNewLevel, LevelText(current));
    // In this layout the label holds the best from before this training, so the player sees the
    // new level beside the one it beat.
    setText(_txtMaxLevel, LevelText(best));
  } else {
    // The flicker callback of an earlier show may have left the mark at alpha 1.
    if (_upgradeMarkGroup) _upgradeMarkGroup->SetAlpha(0);
    setText(_txtDesc, _localizationSystem->GetText("UI/Training/UnChangedDesc"));
    setText(_txtCurrentLevel2, LevelText(current));
    setText(_txtBestLevel, LevelText(best));
  }
  setText(_txtProfitPerMin, _localizationSystem->GetText("UI/Training/ProfitPerMinText",
                                                         BigNumberUtils::FormatNumber(record->ProfitPerHour)));
}

void TrainingEndScreen::Tap() {
  // Tap is public and can be called without a click, so it tests the lock itself.
  if (!_tapToContinue || !_tapToContinue->interactable()) return;
  // Only the training end procedure can lead back home; under any other one the screen just
  // closes.
  if (auto* procedure = dynamic_cast<TrainingEndProcedure*>(_gameProcedureSystem->Current())) procedure->BackToHome();
  Close();
}

}  // namespace stelvane
