/*
 * Enabling the button runs the daily reward check, and a click opens the subscription screen on
 * tier B with default data.
 */
#include "ui/home/subscription_button.hpp"

#include "progression/subscription_system.hpp"
#include "ui/home/entrance_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SubscriptionButton::OnEnable() { _subscriptionSystem->CheckDailyReward(); }

void SubscriptionButton::OnClick() { Ui().ShowScreen(ScreenName, UITier::TierB, SubscriptionScreenData{}); }

}  // namespace stelvane
