#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

class UIButton;

/// A two-state button: a tap flips it and tells the listeners; the screen sets it without telling anyone.
class SettingSwitch final : public engine::Component {
 public:
  engine::Event<bool> OnSwitch;

  bool IsOn() const { return _isOn; }
  /// Shows the state; raises nothing.
  void SetOn(bool on);
  /// Flips the state and raises `OnSwitch` with the new one.
  void Switch();

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Ref<engine::GameObject> _onState;
  Ref<engine::GameObject> _offState;
  Ref<UIButton> _button;
  bool _isOn = false;
};

}  // namespace stelvane
