#pragma once

#include <functional>
#include <string_view>

namespace stelvane {

/// What a screen hands the shop when it opens it over itself: a call for when the shop closes.
struct ShopScreenData {
  static constexpr std::string_view ScreenName = "Shop/ShopScreen";
  std::function<void()> OnClosed;
};

}  // namespace stelvane
