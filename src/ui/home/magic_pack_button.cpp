/*
 * A click opens the spell pack screen on tier B with default-constructed data.
 */
#include "ui/home/magic_pack_button.hpp"

#include "ui/home/entrance_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void MagicPackButton::OnClick() { Ui().ShowScreen(ScreenName, UITier::TierB, MagicPackScreenData{}); }

}  // namespace stelvane
