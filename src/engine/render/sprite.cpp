/*
 * Builds sprites from a whole texture or a rectangle of it, turning pixel positions into texture
 * coordinates from 0 to 1.
 */
#include "engine/render/sprite.hpp"

#include "engine/render/texture.hpp"

namespace engine {

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture, glm::vec2 pivot, float pixelsPerUnit) {
  const glm::ivec2 size = texture ? texture->Size() : glm::ivec2(0);
  return FromRegion(std::move(texture), {0, 0, size.x, size.y}, pivot, pixelsPerUnit);
}

Sprite Sprite::FromRegion(std::shared_ptr<const Texture> texture, const RectI& pixels, glm::vec2 pivot,
                          float pixelsPerUnit) {
  Sprite sprite;
  const glm::ivec2 whole = texture ? texture->Size() : glm::ivec2(0);
  // Without a texture, or with an empty one, uv stays at its default and nothing is divided by
  // zero. On a width of 256, pixels 64 to 96 give 0.25 to 0.375.
  if (whole.x > 0 && whole.y > 0) {
    sprite.uv = {static_cast<float>(pixels.x) / whole.x, static_cast<float>(pixels.y) / whole.y,
                 static_cast<float>(pixels.x + pixels.width) / whole.x,
                 static_cast<float>(pixels.y + pixels.height) / whole.y};
  }
  // The plain pointer is taken before the move below empties `texture`.
  sprite.texture = texture.get();
  sprite.owner = std::move(texture);
  sprite.size = {pixels.width, pixels.height};
  sprite.pivot = pivot;
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine
