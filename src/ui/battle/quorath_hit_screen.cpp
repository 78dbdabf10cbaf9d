/*
 * Shows a hit video full screen and reports back once, when the screen hides. OnShow starts the
 * video and a timer for the skip button; the video's end and the skip both go through Close, and
 * OnHide then calls OnClosed and unloads the video. The show number and _playing together decide
 * whether a late video callback still counts.
 */
#include "ui/battle/quorath_hit_screen.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/raw_image.hpp"
#include "services/media/video_system.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void QuorathHitScreen::Describe(engine::Fields& fields) {
  fields.Object("hitVideo", _hitVideo);
  fields.Object("skipButton", _skipButton);
}

void QuorathHitScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_skipButton) _skipButton->AddClickListener([this] { Close(); });
}

void QuorathHitScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<QuorathHitScreenData>(data);
  if (!record) return;
  _screenData = *record;
  ++_show;
  _playing = true;
  // The image stays off until the first texture arrives, so nothing stale or blank is drawn before
  // it.
  if (_hitVideo) _hitVideo->SetEnabled(false);
  if (_videoSystem) {
    // The answers may come after this show has ended, or for an instance that is gone.
    Ref<QuorathHitScreen> self(this);
    // Captured by value: an answer for show 1 that comes during show 2 finds the numbers different
    // and does nothing.
    const std::uint32_t show = _show;
    _videoSystem->PlayVideo(
        _screenData.VideoId,
        [self, show](const engine::Texture* texture) {
          QuorathHitScreen* screen = self.Get();
          if (!screen || screen->_show != show || !screen->_playing || !screen->_hitVideo) return;
          screen->_hitVideo->SetTexture(texture);
          screen->_hitVideo->SetEnabled(true);
        },
        [self, show] {
          QuorathHitScreen* screen = self.Get();
          if (screen && screen->_show == show && screen->_playing) screen->Close();
        });
  }
  if (_skipButton) {
    _skipButton->GetGameObject().SetActive(false);
    // A timer left from an earlier show would bring the button up too soon. Unscaled time keeps
    // the delay at one real second even when game time is slowed or stopped.
    _showSkip.Kill();
    _showSkip = _tweens
                    ->DelayedCall(GetHandle(), SkipDelay,
                                  [this] {
                                    if (_skipButton) _skipButton->GetGameObject().SetActive(true);
                                  })
                    .SetUnscaled();
  }
}

void QuorathHitScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  _showSkip.Kill();
  // A hide without a running show has no callback to give and no video to unload.
  if (!_playing) return;
  _playing = false;
  auto onClosed = std::move(_screenData.OnClosed);
  _screenData.OnClosed = nullptr;
  if (onClosed) onClosed();
  if (_videoSystem) _videoSystem->StopAndUnloadVideo(_screenData.VideoId);
  if (_hitVideo) _hitVideo->SetTexture(nullptr);
}

}  // namespace stelvane
