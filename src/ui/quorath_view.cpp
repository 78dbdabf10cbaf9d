#include "ui/quorath_view.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/raw_image.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"
#include "ui/video_play_screen.hpp"

// Playback is lent by the video system; a build without it shows the placeholder only.
#if __has_include("services/media/video_system.hpp")
#include "services/media/managed_video_player.hpp"
#include "services/media/video_system.hpp"
#define STELVANE_HAS_VIDEO_SYSTEM 1
#else
#define STELVANE_HAS_VIDEO_SYSTEM 0
#endif

namespace stelvane {

namespace {
constexpr double kRevealDelay = 0.1;
}

void QuorathView::Describe(engine::Fields& fields) {
  fields.Object("bg", _bg);
  fields.Object("rawImage", _rawImage);
  fields.Object("button", _button);
  fields.Value("openVideoFullScreen", _openVideoFullScreen);
  fields.Value("releaseVideoWhenDisabled", ReleaseVideoWhenDisabled);
}

void QuorathView::Awake() {
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

void QuorathView::OnEnable() {
  _isLoadedVideo = false;
  _isStartedVideo = false;
}

void QuorathView::OnDisable() {
  if (ReleaseVideoWhenDisabled) ReleaseVideo();
}

void QuorathView::ShowPlaceholder() {
  if (_bg) _bg->SetActive(true);
  if (_rawImage) _rawImage->GetGameObject().SetActive(false);
}

void QuorathView::Reveal() {
  if (_bg) _bg->SetActive(false);
  if (_rawImage) _rawImage->GetGameObject().SetActive(true);
}

void QuorathView::LoadQuorathVideo(std::int32_t videoId, bool showLoading, bool delayedReveal,
                                   std::function<void()> onLoaded) {
  if (showLoading) ShowPlaceholder();
  _isLoadedVideo = false;
  _isStartedVideo = false;
  _videoId = videoId;
#if STELVANE_HAS_VIDEO_SYSTEM
  if (!_videoSystem) {
    _log->Warning("The boss view {} has no video system to play video {}", GetGameObject().Name(), videoId);
    return;
  }
  // The answers come on later frames; a view gone by then hears nothing.
  const Ref<QuorathView> self = this;
  if (_videoSystem->IsRegistered(videoId)) {
    // Prepared already (by this view at an earlier show, another view or a battle): the video system answers
    // nothing for it again, so this view takes the player's picture itself, on the next frame like any answer,
    // and keeps it playing.
    ManagedVideoPlayer* player = _videoSystem->PlayerOf(videoId);
    const engine::Texture* texture = player ? player->RenderTexture() : nullptr;
    if (texture) {
      if (player) player->Play();
      StartRoutine(ShareLater(texture, delayedReveal, onLoaded), "boss video share");
      return;
    }
  }
  _ownedVideo = videoId;
  _videoSystem->PrepareAndPlayVideo(
      videoId,
      [self, delayedReveal, onLoaded](const engine::Texture* texture) {
        if (self) self->OnPrepared(texture, delayedReveal, onLoaded);
      },
      [self, delayedReveal, onLoaded](const engine::Texture* texture) {
        if (self) self->OnStarted(texture, delayedReveal, onLoaded);
      },
      nullptr);
#else
  (void)delayedReveal;
  (void)onLoaded;
  _log->Warning("The boss view {} cannot play video {}: this build has no video playback", GetGameObject().Name(),
                videoId);
#endif
}

void QuorathView::OnPrepared(const engine::Texture* texture, bool delayedReveal,
                             const std::function<void()>& onLoaded) {
  // A video that could not be prepared answers with no picture: the placeholder stays rather than a blank frame.
  if (!texture) return;
  _isLoadedVideo = true;
  if (_rawImage) _rawImage->SetTexture(texture);
  if (delayedReveal) {
    StartRoutine(RevealLater(), "boss video reveal");
  } else {
    Reveal();
  }
  if (onLoaded) onLoaded();
}

Routine QuorathView::ShareLater(const engine::Texture* texture, bool delayedReveal, std::function<void()> onLoaded) {
  co_await NextFrame();
  OnPrepared(texture, delayedReveal, onLoaded);
}

Routine QuorathView::RevealLater() {
  co_await Seconds(kRevealDelay);
  Reveal();
}

void QuorathView::OnStarted(const engine::Texture* texture, bool delayedReveal, const std::function<void()>& onLoaded) {
  if (!texture || delayedReveal || _isStartedVideo) return;
  if (_rawImage && _rawImage->GetGameObject().ActiveSelf()) return;
  _isStartedVideo = true;
  if (_rawImage) _rawImage->SetTexture(texture);
  Reveal();
  if (onLoaded) onLoaded();
}

void QuorathView::LoadQuorathImage(const ImageInfo*) {
  ReleaseVideo();
  ShowPlaceholder();
  _isLoadedVideo = false;
  _isStartedVideo = false;
}

void QuorathView::ReleaseVideo() {
  // Only a video this view asked for is given back; one it borrowed stays with the view that prepared it.
  const std::int32_t owned = _ownedVideo;
  _ownedVideo = 0;
  if (owned == 0) return;
#if STELVANE_HAS_VIDEO_SYSTEM
  if (_videoSystem) _videoSystem->StopAndUnloadVideo(owned);
#endif
}

void QuorathView::OnClick() {
  if (!_isLoadedVideo || !_openVideoFullScreen) return;
  _uiSystem->ShowScreen(VideoPlayScreen::ScreenName, UITier::TierB,
                        VideoPlayScreenData{_rawImage ? _rawImage->GetTexture() : nullptr, nullptr});
}

}  // namespace stelvane
