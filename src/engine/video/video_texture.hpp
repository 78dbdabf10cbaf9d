#pragma once

#include "engine/render/texture.hpp"

#include <cstdint>
#include <optional>

namespace engine {

class Renderer;
class VideoPlayer;

/// The picture of a video player as a texture: uploads a frame only when the player shows another one, and
/// makes the texture anew when the video's size changes.
class VideoTexture {
 public:
  explicit VideoTexture(Renderer& renderer) : _renderer(renderer) {}

  /// Brings the texture up to date with `player`; returns the texture, or null before the first frame.
  Texture* Update(const VideoPlayer& player);
  Texture* Get() { return _texture ? &*_texture : nullptr; }
  std::uint64_t Uploads() const { return _uploads; }

 private:
  Renderer& _renderer;
  std::optional<Texture> _texture;
  std::uint64_t _serial = 0;
  std::uint64_t _uploads = 0;
};

}  // namespace engine
