#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
struct Sprite;
}

namespace stelvane {

/// Where the boss gets the small pictures of the picture catalogue by id. The callback brings null when
/// the picture cannot be had.
class ThumbnailSource {
 public:
  using Callback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
  virtual ~ThumbnailSource() = default;
  virtual void LoadThumbnailTexture(std::int32_t imageId, Callback callback) = 0;
};

}  // namespace stelvane
