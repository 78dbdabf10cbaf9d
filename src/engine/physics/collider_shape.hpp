#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Where an object stands: position in world units, rotation in radians counter-clockwise, and scale. A collider
/// takes its object's pose, so its shape grows and turns with it.
struct Pose {
  glm::vec2 position{0.0f, 0.0f};
  float rotation = 0.0f;
  glm::vec2 scale{1.0f, 1.0f};
};

enum class CapsuleDirection { Vertical, Horizontal };

/// The outline of a trigger in its object's own space. A circle keeps its roundness under an uneven scale by taking
/// the larger of the two factors; a box becomes a parallelogram when its own angle meets an uneven scale; a capsule
/// is measured like a box (full width and height) whose short side is the diameter of its round ends.
struct ColliderShape {
  enum class Kind { Circle, Box, Capsule };

  Kind kind = Kind::Circle;
  glm::vec2 offset{0.0f, 0.0f};
  float radius = 0.5f;         // circle
  glm::vec2 size{1.0f, 1.0f};  // box and capsule, full extents
  float angle = 0.0f;          // box, radians about its own centre
  CapsuleDirection direction = CapsuleDirection::Vertical;

  static ColliderShape Circle(float radius, glm::vec2 offset = {0.0f, 0.0f}) {
    ColliderShape shape;
    shape.kind = Kind::Circle;
    shape.radius = radius;
    shape.offset = offset;
    return shape;
  }
  static ColliderShape Box(glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}, float angle = 0.0f) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.size = size;
    shape.offset = offset;
    shape.angle = angle;
    return shape;
  }
  static ColliderShape Capsule(glm::vec2 size, CapsuleDirection direction = CapsuleDirection::Vertical,
                               glm::vec2 offset = {0.0f, 0.0f}) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.size = size;
    shape.direction = direction;
    shape.offset = offset;
    return shape;
  }
};

}  // namespace engine
