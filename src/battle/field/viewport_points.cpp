/*
 * Converts between world points and viewport points that count from the bottom, flipping y each
 * way: 1.2 becomes -0.2 for the camera.
 */
#include "battle/field/viewport_points.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"

namespace stelvane::ViewportPoints {

// The camera counts its viewport from the top, as the screen does.
glm::vec3 ToWorld(const engine::Camera& camera, glm::vec2 viewport) {
  const glm::vec2 world = camera.ViewportToWorld({viewport.x, 1 - viewport.y});
  return {world.x, world.y, 0};
}

glm::vec2 FromWorld(const engine::Camera& camera, glm::vec3 world) {
  const glm::vec2 view = camera.WorldToViewport({world.x, world.y});
  return {view.x, 1 - view.y};
}

engine::RectF GetBoundary(const engine::Camera& camera, glm::vec2 min, glm::vec2 size) {
  const glm::vec3 a = ToWorld(camera, min);
  const glm::vec3 b = ToWorld(camera, min + size);
  // Ordering the corners after conversion keeps width and height from going negative, even for a
  // negative size.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace stelvane::ViewportPoints
