#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {

class UIButton;

/// The notice that a purchase of the shop, the pack or a subscription did not go through. It shows its
/// template's own text, never the store's message; both of its buttons close it.
class PurchasedFailedScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Shop/PurchasedFailedScreen";

  void OnInit(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

 private:
  Ref<UIButton> _closeButton;
  Ref<UIButton> _okButton;
};

}  // namespace stelvane
