#include "ui/video_play_screen.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/raw_image.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void VideoPlayScreen::Describe(engine::Fields& fields) {
  fields.Object("button", _button);
  fields.Object("rawImage", _rawImage);
}

void VideoPlayScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_button) _button->AddClickListener([this] { Close(); });
}

void VideoPlayScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<VideoPlayScreenData>(data);
  if (!record) return;
  _screenData = *record;
  if (_rawImage) _rawImage->SetTexture(_screenData.VideoTexture);
}

void VideoPlayScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  // Told once: a later show without a record of its own must not tell the last caller again.
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData = {};
  if (onClosed) onClosed();
}

}  // namespace stelvane
