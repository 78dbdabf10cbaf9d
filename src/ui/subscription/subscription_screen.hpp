#pragma once

#include <string_view>

#include "engine/animation/tween.hpp"
#include "engine/core/routine.hpp"
#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
class Random;
class TweenRunner;
}  // namespace engine

namespace stelvane {

namespace platform {
class Device;
}
class CurrencyBoard;
class CurrencySystem;
class LocalizationSystem;
struct ServiceSettings;
class SpeechBubble;
class SubscriptionPanel;
class UIButton;

/// Both subscriptions side by side, each with its perks, price and daily gems, over the terms line and the
/// legal links; the shopkeeper says one line a moment after each opening. The dialog pops in at every show.
class SubscriptionScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "SubscriptionScreen";
  static constexpr float kPopSeconds = 0.3f;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  /// The terms line; the cancel line with `cancel`.
  void UpdateSubscriptionTips(bool cancel);
  SubscriptionPanel* Panel(SubscriptionType type) const;

 private:
  Routine ShowDialog();

  Ref<CurrencyBoard> _currencyBoard;
  Ref<SubscriptionPanel> _resourceVipPanel;
  Ref<SubscriptionPanel> _battleVipPanel;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _privacyButton;
  Ref<UIButton> _termsOfServiceButton;
  Ref<engine::Label> _txtSubscriptionTips;
  Ref<SpeechBubble> _dialog;
  Ref<engine::Transform> _popTarget;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<engine::Random> _random;
  Injected<engine::TweenRunner> _tweens;
  Injected<platform::Device> _device;
  Injected<ServiceSettings> _settings;
  SubscriptionScreenData _screenData;
  engine::Tween _pop;
};

}  // namespace stelvane
