#pragma once

#include <string_view>

#include "ui/ui_screen.hpp"

namespace stelvane {

class ReviewSystem;
class UIButton;

/// Asks a player who has won a few stages for a rating. Any answer closes it; it is never asked again.
class ReviewScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "ReviewScreen";

  void OnInit(const ScreenData& data) override;

  void Describe(engine::Fields& fields) override;

 private:
  Ref<UIButton> _closeButton;
  Ref<UIButton> _cancelButton;
  Ref<UIButton> _okButton;
  Injected<ReviewSystem> _reviewSystem;
};

}  // namespace stelvane
