#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

namespace engine {

class GameObject;
class ToggleGroup;

/// An on/off control. A click flips it; its `graphic` object shows while it is on. In a group it turns the
/// others off.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  /// Sets the state and tells the listeners when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Event<bool>& OnValueChanged() { return _onValueChanged; }

  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool _isOn = false;
  Ref<GameObject> _graphic;
  Ref<ToggleGroup> _group;
  Event<bool> _onValueChanged;
};

}  // namespace engine
