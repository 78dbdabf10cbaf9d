#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/download/downloading_screen_data.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Label;
class SignalBus;
class Slider;
}  // namespace engine

namespace stelvane {

class UIButton;
class VideoSystem;
struct VideoDownloadCompletedSignal;

/// The wait for a stage's videos: one bar for all of them (the product of their progress, so it only
/// reaches the end when every one has), the retry dialog when one fails, and the start once all are in.
/// It goes on as soon as every listed video is loaded, whether or not a signal said so, and only once. A video
/// that failed before the screen came up (the answer can beat the screen's own load) is offered again too.
class DownloadingScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "DownloadingScreen";
  static constexpr std::string_view FailedScreenName = "DownloadedFailedScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  void Describe(engine::Fields& fields) override;

  /// The product of the listed videos' progress; 1 for none.
  float Progress() const;
  bool AllLoaded() const;

 protected:
  void Update() override;

 private:
  void OnVideoDownloadCompleted(const VideoDownloadCompletedSignal& signal);
  /// True when a listed video is neither in nor on its way.
  bool AnyGivenUp() const;
  void OfferRetry();
  void Finish();
  void ShowProgress();

  Ref<engine::Slider> _progress;
  Ref<engine::Label> _txtProgress;
  Ref<UIButton> _okButton;
  Injected<engine::SignalBus> _signalBus;
  Injected<UISystem> _uiSystem;
  Injected<VideoSystem> _videoSystem;
  DownloadingScreenData _screenData;
  bool _subscribed = false;
  bool _finished = false;
};

}  // namespace stelvane
