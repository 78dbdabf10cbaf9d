#pragma once

#include "battle/quorath/thumbnail_source.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class ImageSystem;

/// The boss's pictures, answered by the picture catalogue.
class ServiceThumbnailSource final : public ThumbnailSource {
 public:
  void LoadThumbnailTexture(std::int32_t imageId, Callback callback) override;

 private:
  Injected<ImageSystem> _imageSystem;
};

}  // namespace stelvane
