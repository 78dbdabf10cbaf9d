#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

class SubscriptionSystem;

/// Home's door to the subscriptions; showing it pays a day's gems that are due.
class SubscriptionButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "SubscriptionScreen";

 protected:
  void OnEnable() override;
  void OnClick() override;

 private:
  Injected<SubscriptionSystem> _subscriptionSystem;
};

}  // namespace stelvane
