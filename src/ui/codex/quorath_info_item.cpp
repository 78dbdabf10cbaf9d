/*
 * Handles two videos for a page: one that plays inside the boss view, and an optional hit video
 * that is prepared in advance and opened full screen. Initialize sets the picture, then ShowVideo
 * and HideVideo follow the page in and out of view. The hit video's id comes from the current
 * picture, and preparing, stopping and opening it all go through that id.
 */
#include "ui/codex/quorath_info_item.hpp"

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/quorath_codex_info.hpp"
#include "services/media/image_info.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_system.hpp"
#include "ui/quorath_view.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"
#include "ui/video_play_screen.hpp"

namespace stelvane {

void QuorathInfoItem::Describe(engine::Fields& fields) {
  fields.Object("txtTitle", _txtTitle);
  fields.Object("txtDesc", _txtDesc);
  fields.Object("quorathView", _quorathView);
  fields.Object("openHitVideoButton", _openHitVideoButton);
}

void QuorathInfoItem::Awake() {
  if (_openHitVideoButton) _openHitVideoButton->AddClickListener([this] { OpenHitVideo(); });
}

void QuorathInfoItem::OnDisable() { StopVideo(); }

// Zero means no hit video, which also covers a page without a picture. Callers therefore test for
// an id above 0 instead of checking the picture.
std::int32_t QuorathInfoItem::HitVideoId() const { return _codexAsset ? _codexAsset->HitVideoId : 0; }

void QuorathInfoItem::Initialize(std::int32_t quorathId, std::shared_ptr<QuorathCodexAssetInfo> codexAsset) {
  // From here on HitVideoId, and with it StopVideo, answers for the new picture.
  _codexAsset = std::move(codexAsset);
  _isPlaying = false;
  if (!_codexAsset) return;
  if (_txtTitle) _txtTitle->SetText(_localizationSystem->GetText(engine::Format("BossName/{0}", quorathId)));
  if (_txtDesc) {
    // A picture without a line of its own shows its Quorath's.
    std::string line = _localizationSystem->GetText(engine::Format("BossDescribe/{0}", _codexAsset->ImageId));
    if (line.empty()) line = _localizationSystem->GetText(engine::Format("BossDescribe/{0}", quorathId));
    _txtDesc->SetText(std::move(line));
  }
  if (_openHitVideoButton) _openHitVideoButton->GetGameObject().SetActive(_codexAsset->HitVideoId > 0);
  // Kept as a member because HideVideo later passes it to the view as a raw pointer.
  _quorathImageInfo = _imageSystem->GetImage(_codexAsset->ImageId);
}

void QuorathInfoItem::ShowVideo(std::int32_t videoId) {
  if (_quorathView) _quorathView->LoadQuorathVideo(videoId, true, true);
  // No callback is needed, since OpenHitVideo asks for the video's state at the moment of the tap.
  if (HitVideoId() > 0) _videoSystem->PrepareVideo(HitVideoId(), nullptr);
}

void QuorathInfoItem::HideVideo() {
  if (_quorathView) _quorathView->LoadQuorathImage(_quorathImageInfo.get());
  StopVideo();
}

void QuorathInfoItem::StopVideo() {
  if (HitVideoId() > 0) _videoSystem->StopAndUnloadVideo(HitVideoId());
}

void QuorathInfoItem::OpenHitVideo() {
  const std::int32_t hitVideo = HitVideoId();
  // The flag turns away a second tap while the first start is still waiting for its texture.
  if (_isPlaying || hitVideo <= 0) return;
  if (!_videoSystem->IsRegistered(hitVideo)) {
    // Not prepared yet: a preparation that failed is asked for again; one under way carries on. Either way
    // the button stays usable for the tap after.
    if (!_videoSystem->IsPreparing(hitVideo)) _videoSystem->PrepareVideo(hitVideo, nullptr);
    return;
  }
  _isPlaying = true;
  // The callbacks can outlive this page, so they capture the systems directly and test the page
  // through a Ref before touching it.
  VideoSystem* videoSystem = _videoSystem.Get();
  UISystem* uiSystem = _uiSystem.Get();
  const Ref<QuorathInfoItem> self = this;
  videoSystem->PlayVideo(
      hitVideo,
      [self, videoSystem, uiSystem, hitVideo](const engine::Texture* texture) {
        // With the page gone nothing will show the texture, so the video is paused instead of
        // opening a screen.
        if (!self) {
          videoSystem->PauseVideo(hitVideo);
          return;
        }
        uiSystem->ShowScreen(VideoPlayScreen::ScreenName, UITier::TierB,
                             VideoPlayScreenData{texture, [self, videoSystem, hitVideo] {
                                                   if (self) self->_isPlaying = false;
                                                   videoSystem->PauseVideo(hitVideo);
                                                 }});
        // The start is over once the screen has been asked for, so the button works again.
        self->_isPlaying = false;
      },
      [uiSystem] {
        if (auto* screen = uiSystem->GetScreen<VideoPlayScreen>(VideoPlayScreen::ScreenName)) screen->Close();
      });
}

}  // namespace stelvane
