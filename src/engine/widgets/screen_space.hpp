#pragma once

#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

/// A rectangle on the logical screen, in pixels from its top left, y down.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  ScreenRect Intersect(const ScreenRect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
  }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

/// The one logical screen the game sees, and how world space maps onto it: units of `pixelsPerUnit` pixels,
/// y up, the origin at the screen's centre. The interface's root canvas lives in the same world space, so a
/// world effect and a button meet at the same point.
struct ScreenSpace {
  glm::vec2 size{1080, 1920};
  float pixelsPerUnit = 100;

  glm::vec2 WorldToScreen(glm::vec2 world) const {
    return {size.x * 0.5f + world.x * pixelsPerUnit, size.y * 0.5f - world.y * pixelsPerUnit};
  }
  glm::vec2 ScreenToWorld(glm::vec2 screen) const {
    return {(screen.x - size.x * 0.5f) / pixelsPerUnit, (size.y * 0.5f - screen.y) / pixelsPerUnit};
  }
};

}  // namespace engine
