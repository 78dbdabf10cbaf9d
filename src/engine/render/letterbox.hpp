#pragma once

#include <glm/vec2.hpp>

#include "engine/render/draw_types.hpp"

namespace engine {

/// Places the logical screen in a surface of another shape: scaled as large as fits, kept whole, centred,
/// with bars on the two free sides. Drawing and touches both go through it, so they always agree.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(glm::ivec2 logicalSize, glm::ivec2 surfaceSize);

  /// Surface pixels per logical pixel. The two axes differ only by the rounding of the viewport to whole
  /// pixels, so that the logical screen's edges land exactly on the viewport's.
  glm::vec2 Scale() const { return _scale; }
  /// The part of the surface that shows the logical screen, in surface pixels (whole pixels).
  RectI Viewport() const { return _viewport; }
  glm::ivec2 LogicalSize() const { return _logical; }

  glm::vec2 ToLogical(glm::vec2 surfacePixel) const;
  glm::vec2 ToSurface(glm::vec2 logicalPixel) const;

 private:
  glm::ivec2 _logical{1, 1};
  glm::vec2 _scale{1, 1};
  RectI _viewport{0, 0, 1, 1};
};

}  // namespace engine
