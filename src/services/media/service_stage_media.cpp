/*
 * Answers the stage's media questions by passing each call to the image or video system, which
 * hold the records and do the work. It keeps no state of its own, so a stage sees a state change
 * as soon as the shared record has it.
 */
#include "services/media/service_stage_media.hpp"

#include "services/media/image_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"

namespace stelvane {

bool ServiceStageMedia::HasImage(int imageId) const { return _imageSystem->GetImage(imageId) != nullptr; }
bool ServiceStageMedia::HasVideo(int videoId) const { return _videoSystem->GetVideo(videoId) != nullptr; }

bool ServiceStageMedia::IsVideoLoaded(int videoId) const {
  const auto video = _videoSystem->GetVideo(videoId);
  // An id without a record counts as not loaded.
  return video && video->State == AssetState::Loaded;
}

void ServiceStageMedia::DownloadImage(int imageId) { _imageSystem->DownloadImage(imageId); }
void ServiceStageMedia::DownloadVideo(int videoId) { _videoSystem->DownloadVideo(videoId); }
void ServiceStageMedia::CompleteImageDownloadState(int imageId) { _imageSystem->CompleteDownloadState(imageId); }
void ServiceStageMedia::CompleteVideoDownloadState(int videoId) { _videoSystem->CompleteDownloadState(videoId); }

}  // namespace stelvane
