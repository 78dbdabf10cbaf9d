#pragma once

#include <functional>

#include "ui/ui_screen.hpp"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace stelvane {

class UIButton;

struct VideoPlayScreenData {
  const engine::Texture* VideoTexture = nullptr;
  std::function<void()> OnClosed;
};

/// A playing video over the whole screen; a tap anywhere closes it.
class VideoPlayScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "VideoPlayScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;

  void Describe(engine::Fields& fields) override;

 private:
  Ref<UIButton> _button;
  Ref<engine::RawImage> _rawImage;
  VideoPlayScreenData _screenData;
};

}  // namespace stelvane
