#pragma once

#include "ui/home/home_entrance_button.hpp"

namespace stelvane {

/// Home's door to the spell pack offer.
class MagicPackButton final : public HomeEntranceButton {
 public:
  static constexpr std::string_view ScreenName = "Pack/MagicPackScreen";

 protected:
  void OnClick() override;
};

}  // namespace stelvane
