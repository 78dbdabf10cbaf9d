#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/draw_types.hpp"

namespace engine {
class Camera;
}

namespace stelvane {

/// Viewport points as the battle's tuning gives them: (0, 0) at the bottom left of the camera's view and
/// (1, 1) at the top right, so (0.5, 1.2) lies above the screen.
namespace ViewportPoints {

/// The world point, with z 0.
glm::vec3 ToWorld(const engine::Camera& camera, glm::vec2 viewport);
/// The viewport point of a world point.
glm::vec2 FromWorld(const engine::Camera& camera, glm::vec3 world);
/// The world rectangle from the point of `min` to the point of `min + size`.
engine::RectF GetBoundary(const engine::Camera& camera, glm::vec2 min, glm::vec2 size);

}  // namespace ViewportPoints
}  // namespace stelvane
