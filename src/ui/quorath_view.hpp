#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Log;
class RawImage;
class Texture;
}  // namespace engine

namespace stelvane {

class ImageInfo;
class UIButton;
class UISystem;
class VideoSystem;

/// A boss video inside another screen: a placeholder until the video has a picture, then the video itself in a
/// raw image. It tells its owner once the video is up, gives the video back when it is switched off (unless told
/// to keep it), and can open the playing video over the whole screen.
class QuorathView final : public engine::Component {
 public:
  /// Switching the view off stops and unloads its video; an owner that releases it itself sets this false.
  bool ReleaseVideoWhenDisabled = true;

  /// Shows the video `videoId`; `delayedReveal` waits a tenth of a second after it is prepared before showing it.
  void LoadQuorathVideo(std::int32_t videoId, bool showLoading, bool delayedReveal,
                        std::function<void()> onLoaded = {});
  /// Back to the placeholder, giving the video back; the picture entry itself is not shown.
  void LoadQuorathImage(const ImageInfo* entry);
  void ReleaseVideo();

  bool IsLoadedVideo() const { return _isLoadedVideo; }
  bool IsStartedVideo() const { return _isStartedVideo; }
  std::int32_t VideoId() const { return _videoId; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPlaceholder();
  void Reveal();
  void OnPrepared(const engine::Texture* texture, bool delayedReveal, const std::function<void()>& onLoaded);
  void OnStarted(const engine::Texture* texture, bool delayedReveal, const std::function<void()>& onLoaded);
  Routine RevealLater();
  Routine ShareLater(const engine::Texture* texture, bool delayedReveal, std::function<void()> onLoaded);
  void OnClick();

  Ref<engine::GameObject> _bg;
  Ref<engine::RawImage> _rawImage;
  Ref<UIButton> _button;
  bool _openVideoFullScreen = false;
  Injected<VideoSystem> _videoSystem{kOptional};
  Injected<UISystem> _uiSystem;
  Injected<engine::Log> _log;
  bool _isLoadedVideo = false;
  bool _isStartedVideo = false;
  std::int32_t _videoId = 0;
  /// The video this view asked the video system for, which it gives back; 0 while it shows none or one that
  /// another view prepared.
  std::int32_t _ownedVideo = 0;
};

}  // namespace stelvane
