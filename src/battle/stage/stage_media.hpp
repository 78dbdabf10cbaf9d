#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace stelvane {

/// What stages need of the picture and video catalogues and of the analytics: whether an id has an entry,
/// whether a video is downloaded, starting downloads, marking media that ships with the game as
/// downloaded, and reporting events. The services bind one; without it every id stands for media that
/// ships with the game.
class StageMedia {
 public:
  virtual ~StageMedia() = default;
  virtual bool HasImage(int imageId) const = 0;
  virtual bool HasVideo(int videoId) const = 0;
  virtual bool IsVideoLoaded(int videoId) const = 0;
  /// Fires `ImageDownloadStartSignal` and later `ImageDownloadCompletedSignal` when it really downloads.
  virtual void DownloadImage(int imageId) = 0;
  /// Does nothing for a video that is loaded or downloading.
  virtual void DownloadVideo(int videoId) = 0;
  virtual void CompleteImageDownloadState(int imageId) = 0;
  virtual void CompleteVideoDownloadState(int videoId) = 0;
  virtual void OnEvent(const std::string& name, const nlohmann::json& parameters) = 0;
};

}  // namespace stelvane
