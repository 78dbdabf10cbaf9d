#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class Texture;

/// A picture as the interface draws it: a part of a texture, its size in pixels, and the borders that
/// nine-slicing keeps unstretched.
struct Sprite {
  const Texture* texture = nullptr;
  /// The same picture without colour, for a greyed look; null when there is none.
  const Texture* greyTexture = nullptr;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top), u1, v1 (bottom)
  glm::vec2 size{0, 0};
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels
};

/// Finds sprites by their asset address. A sprite stays valid for the whole run.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  /// Null while the address is unknown or not loaded yet.
  virtual const Sprite* FindSprite(std::string_view address) = 0;
};

}  // namespace engine
