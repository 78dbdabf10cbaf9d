/*
 * Passes thumbnail requests to the image system, moving the callback along with the id.
 */
#include "services/media/service_thumbnail_source.hpp"

#include "services/media/image_system.hpp"

namespace stelvane {

void ServiceThumbnailSource::LoadThumbnailTexture(std::int32_t imageId, Callback callback) {
  _imageSystem->LoadThumbnailTexture(imageId, std::move(callback));
}

}  // namespace stelvane
