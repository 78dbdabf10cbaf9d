#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

/// Home's door to the seven-day sign-in.
class SignInButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "Reward/SignInScreen";

 protected:
  void OnClick() override;
};

}  // namespace stelvane
