#pragma once

#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace engine {

/// One slot of a posed skeleton, ready for a renderer to draw as a sprite. The picture's own space has
/// its pivot at the origin and spans `size` units; `matrix` takes it into world space (through the
/// object's transform, in the world or in the interface) and `skeletonMatrix` into the object's space.
struct PosedSlot {
  std::string_view name;
  std::string_view picture;  // the address of the picture; empty when the slot shows nothing
  glm::mat3 skeletonMatrix{1};
  glm::mat3 matrix{1};
  glm::vec2 size{0};
  glm::vec2 pivot{0.5f};
  Color color = Color::White();  // the slot's colour times the skeleton's
  bool additive = false;

  bool Visible() const { return !picture.empty() && color.a > 0; }
  /// The picture's corners in world space: bottom left, bottom right, top right, top left.
  std::array<glm::vec2, 4> Corners() const {
    const glm::vec2 low = -pivot * size, high = (glm::vec2(1) - pivot) * size;
    auto at = [&](float x, float y) { return glm::vec2(matrix * glm::vec3(x, y, 1)); };
    return {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
  }
};

}  // namespace engine
