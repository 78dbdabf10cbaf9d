#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

/// A door to the shop.
class ShopButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "Shop/ShopScreen";

 protected:
  void OnClick() override;
};

}  // namespace stelvane
