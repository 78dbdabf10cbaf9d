#pragma once

#include <functional>

#include "progression/vip_subscription_info.hpp"

namespace stelvane {

class AnalysisSystem;
class StageSystem;
class SubscriptionSystem;
class UISystem;

/// The purchase road that the subscriptions screen's panels and the two single offers share: nothing without
/// a product, else the click report, the loading mask until the store answers, then `onSucceeded` (the
/// subscription system has switched the subscription on by then) or the failure notice.
class SubscriptionPurchase {
 public:
  SubscriptionPurchase(SubscriptionSystem& subscriptions, UISystem& ui, AnalysisSystem& analysis, StageSystem& stages)
      : _subscriptions(subscriptions), _ui(ui), _analysis(analysis), _stages(stages) {}

  /// `onSucceeded` is called on the main thread at a later frame, and only while the caller lives: the caller
  /// wraps it accordingly.
  void Start(VipSubscriptionInfo& offer, std::function<void()> onSucceeded);

 private:
  SubscriptionSystem& _subscriptions;
  UISystem& _ui;
  AnalysisSystem& _analysis;
  StageSystem& _stages;
};

}  // namespace stelvane
