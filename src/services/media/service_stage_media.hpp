#pragma once

#include "battle/stage/stage_media.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class ImageSystem;
class VideoSystem;

/// What stages need of the picture and video catalogues, answered by the services.
class ServiceStageMedia final : public StageMedia {
 public:
  bool HasImage(int imageId) const override;
  bool HasVideo(int videoId) const override;
  bool IsVideoLoaded(int videoId) const override;
  void DownloadImage(int imageId) override;
  void DownloadVideo(int videoId) override;
  void CompleteImageDownloadState(int imageId) override;
  void CompleteVideoDownloadState(int videoId) override;

 private:
  Injected<ImageSystem> _imageSystem;
  Injected<VideoSystem> _videoSystem;
};

}  // namespace stelvane
