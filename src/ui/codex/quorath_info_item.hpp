#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Label;
}  // namespace engine

namespace stelvane {

class ImageInfo;
class ImageSystem;
class LocalizationSystem;
class QuorathView;
class UIButton;
class UISystem;
class VideoSystem;
struct QuorathCodexAssetInfo;

/// One page of a Quorath's pictures: its name and line, the picture's video in a boss view, and the button that
/// plays its hit video over the whole screen. A page in view keeps its hit video prepared so that it starts at
/// once, and gives it back when it leaves view or is switched off.
class QuorathInfoItem final : public engine::Component {
 public:
  void Initialize(std::int32_t quorathId, std::shared_ptr<QuorathCodexAssetInfo> codexAsset);
  void ShowVideo(std::int32_t videoId);
  /// Back to the view's placeholder, with the hit video given back.
  void HideVideo();
  void StopVideo();
  /// The hit-video button: plays the prepared hit video full screen. A tap before it is ready asks for it again
  /// and leaves the button as it was.
  void OpenHitVideo();

  const std::shared_ptr<QuorathCodexAssetInfo>& CodexAsset() const { return _codexAsset; }
  bool IsPlaying() const { return _isPlaying; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::int32_t HitVideoId() const;

  Ref<engine::Label> _txtTitle;
  Ref<engine::Label> _txtDesc;
  Ref<QuorathView> _quorathView;
  Ref<UIButton> _openHitVideoButton;
  Injected<ImageSystem> _imageSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<UISystem> _uiSystem;
  Injected<VideoSystem> _videoSystem;

  std::shared_ptr<ImageInfo> _quorathImageInfo;
  std::shared_ptr<QuorathCodexAssetInfo> _codexAsset;
  /// A hit video start is under way.
  bool _isPlaying = false;
};

}  // namespace stelvane
