#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/download/downloading_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {

class UIButton;

/// Tells the player a video did not arrive and offers to ask for the stage's videos again.
class DownloadedFailedScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "DownloadedFailedScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

 private:
  Ref<UIButton> _okButton;
  DownloadedFailedScreenData _screenData;
};

}  // namespace stelvane
