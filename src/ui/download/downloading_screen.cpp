/*
 * Waits until the listed videos are loaded, then runs OnFinished and closes. Two paths lead there:
 * the completion signal, and a check on each Update for what no signal reports. Both stop once
 * _finished is set, and either can put up the retry dialog. OnShow subscribes and takes the data;
 * OnHide unsubscribes, drops the data and runs OnClosed.
 */
#include "ui/download/downloading_screen.hpp"

#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/resources/asset_state.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void DownloadingScreen::Describe(engine::Fields& fields) {
  fields.Object("progress", _progress);
  fields.Object("txtProgress", _txtProgress);
  fields.Object("okButton", _okButton);
}

void DownloadingScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_okButton) _okButton->AddClickListener([this] { Close(); });
}

void DownloadingScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  // Showing again without a hide in between must not subscribe a second time.
  if (!_subscribed) {
    _signalBus->Subscribe<VideoDownloadCompletedSignal>(this, &DownloadingScreen::OnVideoDownloadCompleted);
    _subscribed = true;
  }
  if (const auto* record = DataAs<DownloadingScreenData>(data)) {
    _screenData = *record;
    _finished = false;
  }
  ShowProgress();
}

void DownloadingScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  if (_subscribed) {
    _signalBus->TryUnsubscribe<VideoDownloadCompletedSignal>(this, &DownloadingScreen::OnVideoDownloadCompleted);
    _subscribed = false;
  }
  // Moved out first: the action may show this screen again with new data.
  auto onClosed = std::move(_screenData.OnClosed);
  // Lets go of the video records, and of an OnFinished that never ran.
  _screenData = {};
  if (onClosed) onClosed();
}

// Two videos at 0.5 each give 0.25, not 0.5; empty entries are skipped.
float DownloadingScreen::Progress() const {
  float product = 1;
  for (const auto& info : _screenData.VideoInfos) {
    if (info) product *= info->Progress;
  }
  return product;
}

// An empty list counts as loaded, so the next Update finishes at once.
bool DownloadingScreen::AllLoaded() const {
  for (const auto& info : _screenData.VideoInfos) {
    if (info && info->State != AssetState::Loaded) return false;
  }
  return true;
}

void DownloadingScreen::ShowProgress() {
  const float progress = Progress();
  if (_progress) _progress->SetValue(progress);
  if (_txtProgress) _txtProgress->SetText(engine::Format("{0:P2}", static_cast<double>(progress)));
}

void DownloadingScreen::Update() {
  if (!_subscribed || _finished) return;
  ShowProgress();
  // A video can be marked loaded without a completion signal (found in the cache, or granted by the codex).
  if (AllLoaded()) {
    Finish();
    return;
  }
  // The lookup keeps this check from asking for another dialog on each frame while one is found.
  if (AnyGivenUp() && !_uiSystem->GetScreen<UIScreen>(FailedScreenName)) OfferRetry();
}

bool DownloadingScreen::AnyGivenUp() const {
  if (!_videoSystem) return false;
  for (const auto& info : _screenData.VideoInfos) {
    if (info && info->State != AssetState::Loaded && !_videoSystem->IsDownloading(info->VideoId)) return true;
  }
  return false;
}

void DownloadingScreen::OnVideoDownloadCompleted(const VideoDownloadCompletedSignal& signal) {
  if (_finished) return;
  if (!signal.Result) {
    OfferRetry();
    return;
  }
  if (AllLoaded()) Finish();
}

// The retry action holds the ids and the video system, not this screen, so it does not depend on
// the screen's data, which OnHide clears.
void DownloadingScreen::OfferRetry() {
  std::vector<std::int32_t> ids;
  for (const auto& info : _screenData.VideoInfos) {
    if (info) ids.push_back(info->VideoId);
  }
  _uiSystem->ShowScreen(FailedScreenName, UITier::TierB,
                        DownloadedFailedScreenData{[videoSystem = _videoSystem.Get(), ids] {
                          for (const std::int32_t id : ids) videoSystem->DownloadVideo(id);
                        }});
}

void DownloadingScreen::Finish() {
  // Set before the action and Close, so nothing they set off can finish a second time.
  _finished = true;
  ShowProgress();
  auto onFinished = std::move(_screenData.OnFinished);
  if (onFinished) onFinished();
  Close();
}

}  // namespace stelvane
