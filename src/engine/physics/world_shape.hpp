#pragma once

#include <glm/vec2.hpp>

#include <array>

#include "engine/physics/collider_shape.hpp"

namespace engine {

/// A collider's outline placed in the world: the convex hull of a few points, rounded by a radius. A circle is one
/// point, a capsule two, a box four; the region a shape sweeps while it moves is the hull of its start and end
/// points, so a moving shape never needs a shape type of its own.
struct WorldShape {
  static constexpr int MaxPoints = 8;

  std::array<glm::vec2, MaxPoints> points{};
  int count = 0;
  float radius = 0.0f;
  /// The point that travels with the shape; the difference of two centres is how far it moved.
  glm::vec2 centre{0.0f, 0.0f};
  glm::vec2 lower{0.0f, 0.0f};
  glm::vec2 upper{0.0f, 0.0f};

  static WorldShape Place(const ColliderShape& shape, const Pose& pose);

  /// The region covered while moving by `displacement` and ending where this shape is.
  WorldShape SweptBack(glm::vec2 displacement) const;

  /// True when the two touch or intersect.
  bool Overlaps(const WorldShape& other) const;

 private:
  void UpdateBounds();
};

}  // namespace engine
