/*
 * Holds an on/off state, shows it through a graphic and settles it with an optional group. Clicks
 * and setters meet in Set, which consults the group only while the toggle is active and enabled,
 * the same time it is registered there.
 */
#include "engine/widgets/toggle.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/toggle_group.hpp"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = _group.Get()) {
    group->Register(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
  _group = group;
  if (group && IsActiveAndEnabled()) {
    group->Register(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  // The state changes before the group is told. Switching the others off asks the group whether
  // one is on, and this one must already count.
  _isOn = on;
  if (ToggleGroup* group = _group.Get(); group && IsActiveAndEnabled()) {
    // A group that allows none keeps its last toggle on.
    if (_isOn || (!group->AnyOn() && !group->AllowSwitchOff())) {
      _isOn = true;
      group->NotifyToggleOn(*this);
    }
  }
  ShowState();
  // When the group has forced the toggle back on, nothing changed for listeners, so they are not
  // called.
  if (_isOn != on || !notify) return;
  _onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (GameObject* graphic = _graphic.Get()) graphic->SetActive(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = _group.Get();
  // Stops a click on the toggle that must stay on before any state changes.
  if (_isOn && group && !group->AllowSwitchOff()) return;
  SetIsOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("isOn", _isOn);
  fields.Object("graphic", _graphic);
  fields.Object("group", _group);
}

}  // namespace engine
