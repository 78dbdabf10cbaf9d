/*
 * A click opens the sign-in screen on tier B with both callbacks left empty.
 */
#include "ui/home/sign_in_button.hpp"

#include "ui/home/sign_in_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SignInButton::OnClick() { Ui().ShowScreen(ScreenName, UITier::TierB, SignInScreenData{}); }

}  // namespace stelvane
