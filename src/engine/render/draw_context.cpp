/*
 * Reads the camera's rectangle, centre and scale once, at construction, so that everything drawn
 * through one context shares a mapping even if the camera moves meanwhile.
 */
#include "engine/render/draw_context.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"

namespace engine {

DrawContext::DrawContext(SpriteBatch& batch, const Camera& camera, const Texture* target, GlyphTextures* glyphs)
    : _batch(batch), _camera(camera), _target(target), _glyphs(glyphs) {
  _view = camera.PixelRect();
  _pixelCentre = {_view.x + _view.width / 2, _view.y + _view.height / 2};
  _worldCentre = camera.ViewCentre();
  const float perUnit = camera.PixelsPerUnit();
  _scale = {perUnit, -perUnit};
}

// The matrix is written column by column, so its last three numbers hold the shift.
glm::mat3 DrawContext::PixelsFrom(const glm::mat3& localToWorld) const {
  // pixels = centre + (world - worldCentre) * scale, as a matrix applied after the object's own.
  const glm::mat3 toPixels(_scale.x, 0, 0, 0, _scale.y, 0, _pixelCentre.x - _worldCentre.x * _scale.x,
                           _pixelCentre.y - _worldCentre.y * _scale.y, 1);
  return toPixels * localToWorld;
}

// Tests the box around the corners, so a turned shape just outside may pass, but one that shows is
// not dropped.
bool DrawContext::InView(const std::array<glm::vec2, 4>& corners) const {
  glm::vec2 lower = corners[0], upper = corners[0];
  for (const glm::vec2& corner : corners) {
    lower = glm::min(lower, corner);
    upper = glm::max(upper, corner);
  }
  return InView(lower, upper);
}

}  // namespace engine
