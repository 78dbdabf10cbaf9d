#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

#include "engine/render/draw_types.hpp"

namespace engine {

class Texture;

/// A picture as the world and the interface draw it: a part of a texture (a whole picture, an atlas region or
/// a camera's target), its size in pixels, the borders that nine-slicing keeps unstretched, the point it is
/// placed by and how many of its pixels make one world unit. `owner` keeps the textures alive where the sprite
/// shares them (a camera's target); a library's sprites stay valid for the whole run.
struct Sprite {
  const Texture* texture = nullptr;
  /// The same picture without colour, at the same texture coordinates, for a greyed look; null when none.
  const Texture* greyTexture = nullptr;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top), u1, v1 (bottom)
  glm::vec2 size{0, 0};
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels
  /// From the picture's bottom left, as a share of its size: (0.5, 0.5) is the centre.
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::shared_ptr<const void> owner;

  /// The whole texture, kept alive by the sprite.
  static Sprite FromTexture(std::shared_ptr<const Texture> texture, glm::vec2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);
  /// A rectangle of the texture, in its pixels from the top left.
  static Sprite FromRegion(std::shared_ptr<const Texture> texture, const RectI& pixels, glm::vec2 pivot = {0.5f, 0.5f},
                           float pixelsPerUnit = 100);

  /// The size in world units.
  glm::vec2 WorldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : glm::vec2(0); }
  /// The texture coordinates as a rectangle.
  RectF UvRect() const { return {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y}; }
};

/// Finds sprites by their asset address. A sprite stays valid for the whole run.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  /// Null while the address is unknown or not loaded yet.
  virtual const Sprite* FindSprite(std::string_view address) = 0;
};

}  // namespace engine
