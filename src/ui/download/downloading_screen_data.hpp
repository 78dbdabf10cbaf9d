#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace stelvane {

class VideoInfo;

/// The videos a stage start waits for; the records are the video catalogue's own, so their state and
/// progress move as the downloads do.
struct DownloadingScreenData {
  std::vector<std::shared_ptr<VideoInfo>> VideoInfos;
  std::function<void()> OnClosed;
  std::function<void()> OnFinished;
};

struct DownloadedFailedScreenData {
  std::function<void()> OnRetry;
};

}  // namespace stelvane
