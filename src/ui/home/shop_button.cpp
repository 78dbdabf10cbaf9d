/*
 * A click opens the shop screen on tier B, passing no data.
 */
#include "ui/home/shop_button.hpp"

#include "ui/ui_system.hpp"

namespace stelvane {

void ShopButton::OnClick() { Ui().ShowScreen(ScreenName, UITier::TierB); }

}  // namespace stelvane
