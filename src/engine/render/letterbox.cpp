/*
 * Fits the logical screen into the surface by the smaller of the two axis ratios, then derives the
 * viewport and scale that both conversions share, one undoing the other.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 count as 1, so no ratio divides by zero.
Letterbox::Letterbox(glm::ivec2 logicalSize, glm::ivec2 surfaceSize) : _logical(glm::max(logicalSize, glm::ivec2(1))) {
  const glm::ivec2 surface = glm::max(surfaceSize, glm::ivec2(1));
  const float fit = std::min(static_cast<float>(surface.x) / static_cast<float>(_logical.x),
                             static_cast<float>(surface.y) / static_cast<float>(_logical.y));
  // The picture's edges fall on whole pixels so that the bars are crisp and the clip rectangles exact.
  const int width = std::clamp(static_cast<int>(std::lround(static_cast<float>(_logical.x) * fit)), 1, surface.x);
  const int height = std::clamp(static_cast<int>(std::lround(static_cast<float>(_logical.y) * fit)), 1, surface.y);
  // For 1080x1920 in 1920x1080 the fit is 0.5625: 607.5 rounds to 608, each bar is 656 wide, and
  // the x scale is 608 / 1080.
  _viewport = {(surface.x - width) / 2, (surface.y - height) / 2, width, height};
  _scale = glm::vec2(static_cast<float>(width), static_cast<float>(height)) / glm::vec2(_logical);
}

// Points on the bars come out below 0 or past the logical size; nothing is clamped.
glm::vec2 Letterbox::ToLogical(glm::vec2 surfacePixel) const {
  return (surfacePixel - glm::vec2(static_cast<float>(_viewport.x), static_cast<float>(_viewport.y))) / _scale;
}

glm::vec2 Letterbox::ToSurface(glm::vec2 logicalPixel) const {
  return logicalPixel * _scale + glm::vec2(static_cast<float>(_viewport.x), static_cast<float>(_viewport.y));
}

}  // namespace engine
