#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "progression/vip_subscription_info.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
}

namespace stelvane {

class AnalysisSystem;
class LocalizationSystem;
class StageSystem;
class SubscriptionSystem;
class UIButton;

/// One subscription offered on its own, as home pops it up: its picture and perks, the monthly price and the
/// subscribe button, which a running subscription hides. A purchase closes the offer.
class VipOfferScreen : public UIScreen {
 public:
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  void Subscribe();
  void UpdateState();

 protected:
  explicit VipOfferScreen(SubscriptionType type) : _type(type) {}

 private:
  SubscriptionType _type;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _subButton;
  Ref<engine::Label> _txtPrice;
  Injected<SubscriptionSystem> _subscriptionSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  VipSubscriptionInfo _subscriptionInfo;
};

/// The resource subscription's offer.
class ResourceVIPScreen final : public VipOfferScreen {
 public:
  static constexpr std::string_view ScreenName = "ResourceVIPScreen";
  ResourceVIPScreen() : VipOfferScreen(SubscriptionType::ResourceVIP) {}
};

/// The battle subscription's offer.
class BattleVIPScreen final : public VipOfferScreen {
 public:
  static constexpr std::string_view ScreenName = "BattleVIPScreen";
  BattleVIPScreen() : VipOfferScreen(SubscriptionType::BattleVIP) {}
};

}  // namespace stelvane
