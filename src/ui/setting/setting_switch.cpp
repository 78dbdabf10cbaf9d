/*
 * Holds an on or off state, shows the matching object and flips on a tap of the button beside it.
 */
#include "ui/setting/setting_switch.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void SettingSwitch::Describe(engine::Fields& fields) {
  fields.Object("onState", _onState);
  fields.Object("offState", _offState);
}

void SettingSwitch::Awake() {
  _button = Ref<UIButton>(GetGameObject().GetComponent<UIButton>());
  if (_button) _button->AddClickListener([this] { Switch(); });
}

void SettingSwitch::SetOn(bool on) {
  _isOn = on;
  if (_onState) _onState->SetActive(on);
  if (_offState) _offState->SetActive(!on);
}

void SettingSwitch::Switch() {
  // The state changes before the event, so a listener that reads IsOn sees the value it was
  // passed.
  SetOn(!_isOn);
  OnSwitch.Invoke(_isOn);
}

}  // namespace stelvane
