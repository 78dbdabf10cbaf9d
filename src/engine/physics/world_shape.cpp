/*
 * Places collider shapes in the world as rounded convex hulls and tests pairs of them for overlap.
 * `Place` works out points, radius, centre and bounds, and `SweptBack` adds the points of the
 * starting position. `Overlaps` rejects by bounds, then measures plain segments directly and hands
 * larger hulls to Box2D. The bounds must be renewed whenever points change, because a stale box
 * would reject shapes that do meet.
 */
#include "engine/physics/world_shape.hpp"

#include <box2d/b2_distance.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects `p` on the line through `a` and `b` and clamps to the ends. When `a` equals `b`, as for
// a circle, `t` stays 0 and the division by zero is avoided.
float SquaredDistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  const glm::vec2 gap = p - (a + t * ab);
  return glm::dot(gap, gap);
}

// Segments given as two points each (equal for a single point).
float SquaredDistanceBetweenSegments(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const float abc = Cross(b - a, c - a);
  const float abd = Cross(b - a, d - a);
  const float cda = Cross(d - c, a - c);
  const float cdb = Cross(d - c, b - c);
  // Strict signs catch a crossing only when each segment's ends lie on opposite sides of the
  // other. A mere touch falls through: for (0,0)-(2,0) and (1,0)-(1,1) `abc` is 0, and the end
  // distances below give 0 anyway.
  if (((abc > 0.0f && abd < 0.0f) || (abc < 0.0f && abd > 0.0f)) &&
      ((cda > 0.0f && cdb < 0.0f) || (cda < 0.0f && cdb > 0.0f))) {
    return 0.0f;
  }
  // Segments that do not cross are nearest at an end of one of them, so four end-to-segment
  // distances are enough.
  return std::min({SquaredDistanceToSegment(a, c, d), SquaredDistanceToSegment(b, c, d),
                   SquaredDistanceToSegment(c, a, b), SquaredDistanceToSegment(d, a, b)});
}

// GJK reports touching shapes at a distance of a few rounding errors, as Box2D's own overlap test does.
constexpr float TouchDistance = 10.0f * b2_epsilon;

}  // namespace

WorldShape WorldShape::Place(const ColliderShape& shape, const Pose& pose) {
  WorldShape placed;
  const glm::vec2 scale{std::abs(pose.scale.x), std::abs(pose.scale.y)};
  // The offset follows the signed scale so a mirrored object mirrors its collider too.
  auto toWorld = [&](glm::vec2 local) { return pose.position + Rotate(local * pose.scale, pose.rotation); };
  switch (shape.kind) {
    case ColliderShape::Kind::Circle:
      placed.count = 1;
      placed.points[0] = toWorld(shape.offset);
      // A circle stays a circle under uneven scale by taking the larger factor: radius 2 at scale
      // (1, -3) becomes 6.
      placed.radius = std::abs(shape.radius) * std::max(scale.x, scale.y);
      break;
    case ColliderShape::Kind::Box: {
      placed.count = 4;
      const glm::vec2 half = glm::abs(shape.size) * 0.5f;
      const glm::vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
      // The box turns by its own angle about the offset first; then the pose scales, rotates and
      // moves it. Uneven scale may slant a turned box, which four separate corners can still
      // describe.
      for (int i = 0; i < 4; ++i) placed.points[i] = toWorld(shape.offset + Rotate(corners[i], shape.angle));
      break;
    }
    case ColliderShape::Kind::Capsule: {
      // Measured after scaling, so a capsule stretched along its axis grows longer, not fatter.
      const glm::vec2 size = glm::abs(shape.size) * scale;
      const bool vertical = shape.direction == CapsuleDirection::Vertical;
      const float across = vertical ? size.x : size.y;
      const float along = vertical ? size.y : size.x;
      placed.radius = across * 0.5f;
      // A vertical 2 by 6 capsule has radius 1 and a half segment of 3 - 1 = 2, so its rounded
      // ends reach 3 from the centre. One wider than long clamps to 0 and becomes a circle.
      const float halfSegment = std::max(0.0f, along * 0.5f - placed.radius);
      const glm::vec2 centre = pose.position + Rotate(shape.offset * pose.scale, pose.rotation);
      if (halfSegment <= 0.0f) {
        placed.count = 1;
        placed.points[0] = centre;
      } else {
        const glm::vec2 axis =
            Rotate(vertical ? glm::vec2{0.0f, halfSegment} : glm::vec2{halfSegment, 0.0f}, pose.rotation);
        placed.count = 2;
        placed.points[0] = centre - axis;
        placed.points[1] = centre + axis;
      }
      break;
    }
  }
  placed.centre = toWorld(shape.offset);
  placed.UpdateBounds();
  return placed;
}

WorldShape WorldShape::SweptBack(glm::vec2 displacement) const {
  WorldShape swept = *this;
  // Without a move the point count stays as it is, so a resting capsule keeps to the cheaper
  // segment test.
  if (displacement.x == 0.0f && displacement.y == 0.0f) return swept;
  // A shape now at x = 5 that moved by 5 gets copies at x = 0. This needs room for twice the
  // points: a box fills all 8, so a swept box cannot be swept again. `centre` stays at the end
  // position.
  for (int i = 0; i < count; ++i) swept.points[count + i] = points[i] - displacement;
  swept.count = count * 2;
  swept.UpdateBounds();
  return swept;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  // Cheap rejection first; GJK is only for shapes whose bounds meet.
  if (lower.x > other.upper.x || other.lower.x > upper.x || lower.y > other.upper.y || other.lower.y > upper.y) {
    return false;
  }
  // Circles and capsules, also swept circles, are segments with a radius: measured directly, as GJK costs more.
  if (count <= 2 && other.count <= 2) {
    // Comparing squares saves a root, and `<=` lets an exact touch count. For a single point,
    // `points[count - 1]` is the same point again, giving a segment of no length.
    const float reach = radius + other.radius;
    return SquaredDistanceBetweenSegments(points[0], points[count - 1], other.points[0],
                                          other.points[other.count - 1]) <= reach * reach;
  }
  // The proxies keep pointers to these arrays, so both must live until `b2Distance` returns.
  b2Vec2 a[MaxPoints];
  b2Vec2 b[MaxPoints];
  for (int i = 0; i < count; ++i) a[i] = {points[i].x, points[i].y};
  for (int i = 0; i < other.count; ++i) b[i] = {other.points[i].x, other.points[i].y};
  b2DistanceInput input;
  input.proxyA.Set(a, count, radius);
  input.proxyB.Set(b, other.count, other.radius);
  // The points are already in world space, so neither side needs a further transform.
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache;
  // A zero count tells GJK to start afresh instead of reading simplex data left unset here.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < TouchDistance;
}

void WorldShape::UpdateBounds() {
  // Starts from the first point, so at least one must be set; the radius then widens the box on
  // all sides.
  lower = upper = points[0];
  for (int i = 1; i < count; ++i) {
    lower = glm::min(lower, points[i]);
    upper = glm::max(upper, points[i]);
  }
  lower -= glm::vec2{radius, radius};
  upper += glm::vec2{radius, radius};
}

}  // namespace engine
