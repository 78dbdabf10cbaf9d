#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class UIButton;
class UISystem;

/// The shared part of home's entrance buttons: each sits on a game button of its own object and opens its
/// feature's screen when tapped. Subclasses say what a tap opens and what they check when shown.
class HomeEntranceButton : public engine::Component {
 protected:
  void Awake() override;
  virtual void OnClick() = 0;
  UISystem& Ui() const { return *_uiSystem; }

 private:
  Ref<UIButton> _button;
  Injected<UISystem> _uiSystem;
};

}  // namespace stelvane
