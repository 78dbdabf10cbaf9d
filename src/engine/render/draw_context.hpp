#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>

#include "engine/render/draw_types.hpp"

namespace engine {

class Camera;
class GlyphTextures;
class SpriteBatch;
class Texture;

/// What a renderer needs to add itself to one camera's drawing: the batch, the mapping from world units
/// to the surface's pixels, and the rectangle that is in view.
class DrawContext {
 public:
  DrawContext(SpriteBatch& batch, const Camera& camera, const Texture* target, GlyphTextures* glyphs);

  SpriteBatch& Batch() const { return _batch; }
  const Camera& GetCamera() const { return _camera; }
  /// Text pages, when the game has set up text.
  GlyphTextures* Glyphs() const { return _glyphs; }
  /// The camera's own target, which nothing it draws may show.
  const Texture* Target() const { return _target; }

  glm::vec2 ToPixels(glm::vec2 world) const { return _pixelCentre + (world - _worldCentre) * _scale; }
  /// From an object's space to the surface's pixels.
  glm::mat3 PixelsFrom(const glm::mat3& localToWorld) const;
  float PixelsPerUnit() const { return _scale.x; }
  /// False when a shape with these corners (in pixels) lies wholly outside the view.
  bool InView(const std::array<glm::vec2, 4>& corners) const;
  bool InView(glm::vec2 lower, glm::vec2 upper) const {
    return upper.x >= _view.x && lower.x <= _view.Right() && upper.y >= _view.y && lower.y <= _view.Bottom();
  }

 private:
  SpriteBatch& _batch;
  const Camera& _camera;
  const Texture* _target;
  GlyphTextures* _glyphs;
  glm::vec2 _pixelCentre;
  glm::vec2 _worldCentre;
  glm::vec2 _scale;  // y is negative: world y is up, pixels run down
  RectF _view;
};

}  // namespace engine
