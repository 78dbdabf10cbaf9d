/*
 * Turns the value of a toggle into the look of a tab and a call to its owner. Awake subscribes to
 * the toggle, Start passes its present value through the same handler, and later changes arrive by
 * the subscription, so look and selection are set in one place. The owner has to fill OnTabbed
 * before Start to hear the first state.
 */
#include "ui/codex/codex_tab.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/toggle.hpp"

namespace stelvane {

void CodexTab::Describe(engine::Fields& fields) {
  fields.Object("txtTab", _txtTab);
  fields.Object("rtfRedPoint", _rtfRedPoint);
  fields.Value("defaultTextPosition", _defaultTextPosition);
  fields.Value("selectTextPosition", _selectTextPosition);
  fields.Value("defaultTextColor", _defaultTextColor);
  fields.Value("selectTextColor", _selectTextColor);
  fields.Value("defaultRedPointPosition", _defaultRedPointPosition);
  fields.Value("selectRedPointPosition", _selectRedPointPosition);
}

void CodexTab::Awake() {
  _toggle = Ref<engine::Toggle>(GetComponent<engine::Toggle>());
  if (_txtTab) {
    _txtTabRect = Ref<engine::RectTransform>(&_txtTab->GetGameObject().GetTransformAs<engine::RectTransform>());
  }
  if (_toggle) _toggle->OnValueChanged().Add(GetHandle(), [this](bool isOn) { OnValueChanged(isOn); });
}

// The panel learns which page to show from the toggle's value as the template left it.
void CodexTab::Start() {
  if (_toggle) OnValueChanged(_toggle->IsOn());
}

bool CodexTab::IsSelected() const { return _toggle && _toggle->IsOn(); }

void CodexTab::OnValueChanged(bool isOn) {
  if (_txtTab) {
    _txtTab->SetFontSize(isOn ? SelectedFontSize : DefaultFontSize);
    _txtTab->SetColor(isOn ? _selectTextColor : _defaultTextColor);
  }
  if (_txtTabRect) _txtTabRect->SetAnchoredPosition(isOn ? _selectTextPosition : _defaultTextPosition);
  if (_rtfRedPoint) _rtfRedPoint->SetAnchoredPosition(isOn ? _selectRedPointPosition : _defaultRedPointPosition);
  if (OnTabbed) {
    // The call goes through a copy, so a handler that replaces or clears OnTabbed does not destroy
    // the function while it runs.
    auto onTabbed = OnTabbed;
    onTabbed(isOn);
  }
}

}  // namespace stelvane
