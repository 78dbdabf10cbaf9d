#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Handle;
struct Sprite;
}  // namespace engine

namespace stelvane {

/// Where pictures become sprites: the render layer's sprite library, which packs and decodes them. The
/// answer comes on a later frame; null when the picture could not be loaded.
class SpriteProvider {
 public:
  using Callback = std::function<void(std::shared_ptr<const engine::Sprite>)>;

  virtual ~SpriteProvider() = default;
  /// Dropped without a call when `owner` has died by the time the answer is due.
  virtual void Load(std::string_view address, const engine::Handle& owner, Callback callback) = 0;
};

}  // namespace stelvane
