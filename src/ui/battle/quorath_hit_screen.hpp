#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/tween.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class RawImage;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class UIButton;
class VideoSystem;

struct QuorathHitScreenData {
  std::int32_t VideoId = 0;
  std::function<void()> OnClosed;
};

/// The Quorath's hit video over the whole screen, with a skip button that appears after a second. The video's
/// end or the skip closes it, and the caller finishes the phase once it is closed.
class QuorathHitScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/QuorathHitScreen";
  static constexpr float SkipDelay = 1;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;

  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::RawImage> _hitVideo;
  Ref<UIButton> _skipButton;
  Injected<VideoSystem> _videoSystem{kOptional};
  Injected<engine::TweenRunner> _tweens;
  QuorathHitScreenData _screenData;
  engine::Tween _showSkip;
  std::uint32_t _show = 0;
  bool _playing = false;
};

}  // namespace stelvane
