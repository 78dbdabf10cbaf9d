#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Label;
}

namespace stelvane {

class StaminaSystem;
class UIButton;
class UISystem;

/// The stamina counter at the top of home: points of the most, and while not full the time to the next point.
/// A tap opens the screen that refills it.
class StaminaPointBoard final : public engine::Component {
 public:
  static constexpr std::string_view AddScreen = "StaminaPoint/AddStaminaPointScreen";

  /// "mm:ss" of a remaining time, cut to whole seconds; the minutes may run past two digits.
  static std::string FormatRemain(float seconds);

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshCount();
  void RefreshCountdown();
  void ShowCountdown(bool shown);

  Ref<engine::Label> _timeText;
  Ref<engine::Label> _spText;
  Ref<UIButton> _button;
  Injected<StaminaSystem> _staminaSystem;
  Injected<UISystem> _uiSystem;
};

}  // namespace stelvane
