/*
 * Probes the geometry of placed collider shapes by asking whether single points lie inside them. A
 * shape in its object's own space is combined with a pose into a world shape, and overlap with a
 * tiny circle stands in for a point test. Tables of probes cover capsule ends, scaling, turning
 * and offsets; a last test covers the area swept by a move.
 */
#include "engine/physics/world_shape.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Half of pi as a float, in radians. A positive turn is counterclockwise with y up: an offset of
// (1, 0) ends at (0, 1).
constexpr float QuarterTurn = 1.5707964f;

// The point is really a circle of radius 0.001, so a probe must keep further than that from an
// edge for its answer to be clear. The tables below stay about 0.01 or more away.
bool Covers(const ColliderShape& shape, const Pose& pose, glm::vec2 point) {
  return WorldShape::Place(shape, pose).Overlaps(WorldShape::Place(ColliderShape::Circle(0.001f), Pose{point}));
}

Pose Scaled(glm::vec2 scale, float rotation = 0.0f, glm::vec2 position = {0, 0}) {
  Pose pose;
  pose.position = position;
  pose.rotation = rotation;
  pose.scale = scale;
  return pose;
}

struct Probe {
  const char* what;
  ColliderShape shape;
  Pose pose;
  glm::vec2 point;
  bool inside;
};

// The corner probes tell a capsule from a box. Point (0.45, 1.4) lies within the 1 by 3 extents,
// but it is about 0.6 from the end centre (0, 1), more than the radius 0.5.
TEST(WorldShapeTest, CapsulesHaveRoundEndsAlongTheirDirection) {
  const ColliderShape upright = ColliderShape::Capsule({1, 3});  // ends at y = +-1, radius 0.5
  const ColliderShape lying = ColliderShape::Capsule({3, 1}, CapsuleDirection::Horizontal);
  const ColliderShape stubby = ColliderShape::Capsule({2, 1});  // shorter than wide: a circle of radius 1
  const Probe probes[] = {
      {"tip of the upper end", upright, {}, {0, 1.49f}, true},
      {"past the tip", upright, {}, {0, 1.51f}, false},
      {"side of the middle", upright, {}, {0.49f, 0}, true},
      {"beside the round end", upright, {}, {0.45f, 1.0f}, true},
      {"corner a box would have", upright, {}, {0.45f, 1.4f}, false},
      {"lying tip", lying, {}, {1.49f, 0}, true},
      {"lying corner", lying, {}, {1.4f, 0.45f}, false},
      {"upright turned to lie", upright, Scaled({1, 1}, QuarterTurn), {-1.49f, 0}, true},
      {"upright turned, old tip", upright, Scaled({1, 1}, QuarterTurn), {0, 1.2f}, false},
      {"stubby is round", stubby, {}, {0.7f, 0.7f}, true},
      {"stubby is no box", stubby, {}, {0.75f, 0.75f}, false},
      {"offset follows the object",
       ColliderShape::Capsule({1, 3}, CapsuleDirection::Vertical, {0, 2}),
       {},
       {0, 3.4f},
       true},
  };
  // All probes share this one expectation, so the text in what is needed to tell which one failed.
  for (const Probe& probe : probes) EXPECT_EQ(Covers(probe.shape, probe.pose, probe.point), probe.inside) << probe.what;
}

// A circle stays round under uneven scale: radius 0.5 at {2, 1} becomes 1 in every direction, so
// (0, 0.95) is inside although y is not scaled. A capsule scales per axis instead: {1, 2} at {1,
// 2} reaches y = 2 while its radius stays 0.5.
TEST(WorldShapeTest, ShapesScaleAndTurnWithTheirObject) {
  const Probe probes[] = {
      {"circle takes the larger factor", ColliderShape::Circle(0.5f), Scaled({2, 1}), {0, 0.95f}, true},
      {"circle beyond the larger factor", ColliderShape::Circle(0.5f), Scaled({2, 1}), {1.05f, 0}, false},
      {"negative scale still counts", ColliderShape::Circle(0.5f), Scaled({-2, 1}), {0.95f, 0}, true},
      {"box stretches along x", ColliderShape::Box({1, 1}), Scaled({3, 1}), {1.45f, 0}, true},
      {"box keeps its height", ColliderShape::Box({1, 1}), Scaled({3, 1}), {0, 0.55f}, false},
      {"turned box", ColliderShape::Box({4, 0.2f}), Scaled({1, 1}, QuarterTurn), {0, 1.9f}, true},
      {"turned box, old extent", ColliderShape::Box({4, 0.2f}), Scaled({1, 1}, QuarterTurn), {1.9f, 0}, false},
      {"box angle is its own", ColliderShape::Box({4, 0.2f}, {0, 0}, QuarterTurn), {}, {0, 1.9f}, true},
      {"capsule grows longer, not fatter", ColliderShape::Capsule({1, 2}), Scaled({1, 2}), {0, 1.95f}, true},
      {"capsule keeps its width", ColliderShape::Capsule({1, 2}), Scaled({1, 2}), {0.55f, 0}, false},
      {"capsule widened", ColliderShape::Capsule({1, 2}), Scaled({2, 1}), {0.95f, 0}, true},
      {"offset scales", ColliderShape::Circle(0.1f, {1, 0}), Scaled({2, 2}), {2, 0}, true},
      {"offset turns", ColliderShape::Circle(0.1f, {1, 0}), Scaled({1, 1}, QuarterTurn), {0, 1}, true},
      {"offset mirrors", ColliderShape::Circle(0.1f, {1, 0}), Scaled({-1, 1}), {-1, 0}, true},
      {"position moves it", ColliderShape::Box({1, 1}), Scaled({1, 1}, 0, {5, 5}), {5.4f, 4.6f}, true},
  };
  for (const Probe& probe : probes) EXPECT_EQ(Covers(probe.shape, probe.pose, probe.point), probe.inside) << probe.what;
}

TEST(WorldShapeTest, ASweepCoversThePathButNotBeyondIt) {
  const WorldShape shot = WorldShape::Place(ColliderShape::Box({0.1f, 0.1f}), Pose{{0, 5}});
  // The argument is the motion that led to the current pose, so the start is (0, 5) - (0, 10) =
  // (0, -5). With a half side of 0.05 the path spans y from -5.05 to 5.05, which is why -4.9 hits
  // and -5.2 misses.
  const WorldShape path = shot.SweptBack({0, 10});  // came up from y = -5
  auto at = [](glm::vec2 point) { return WorldShape::Place(ColliderShape::Circle(0.01f), Pose{point}); };
  EXPECT_TRUE(path.Overlaps(at({0, 0})));
  EXPECT_TRUE(path.Overlaps(at({0.04f, -4.9f})));
  EXPECT_FALSE(path.Overlaps(at({0, -5.2f})));
  EXPECT_FALSE(path.Overlaps(at({0.2f, 0})));
  // Sweeping returns a separate shape; the shot itself still covers just its end position.
  EXPECT_FALSE(shot.Overlaps(at({0, 0})));
}

}  // namespace
}  // namespace engine
