#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/render/draw_types.hpp"

namespace engine {

class Texture;

/// A picture to draw in the world: a part of a texture (a whole picture, an atlas region or a camera's
/// target), its size in pixels, the point it is placed by and how many of its pixels make one world unit.
/// Holding a sprite keeps its texture alive.
struct Sprite {
  std::shared_ptr<const Texture> texture;
  RectF uv{0, 0, 1, 1};
  glm::vec2 size{0, 0};
  /// From the picture's bottom left, as a share of its size: (0.5, 0.5) is the centre.
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  /// The whole texture.
  static Sprite FromTexture(std::shared_ptr<const Texture> texture, glm::vec2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);
  /// A rectangle of the texture, in its pixels from the top left.
  static Sprite FromRegion(std::shared_ptr<const Texture> texture, const RectI& pixels, glm::vec2 pivot = {0.5f, 0.5f},
                           float pixelsPerUnit = 100);

  /// The size in world units.
  glm::vec2 WorldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : glm::vec2(0); }
};

}  // namespace engine
