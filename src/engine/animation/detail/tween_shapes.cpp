/*
 * Computes the offsets of punches and shakes as functions of progress, keeping no state between
 * calls. A shake takes two steps: ShakePoints draws the random points once, then ShakeAt reads
 * that list at any progress, so one list gives one repeatable path.
 */
#include "engine/animation/detail/tween_shapes.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// With vibrato 4 and elasticity 0.5, t = 0.375 gives at = 1.5, the peak of swing 1: its amplitude
// 0.75 becomes -0.375. The negated test also sends NaN to 0.
float PunchWave(float t, int vibrato, float elasticity) {
  if (!(t > 0) || t >= 1) return 0;
  const int swings = std::max(1, vibrato);
  const float at = t * static_cast<float>(swings);
  const int swing = std::min(swings - 1, static_cast<int>(at));
  float amplitude = 1 - static_cast<float>(swing) / static_cast<float>(swings);
  if (swing % 2 == 1) amplitude *= -std::clamp(elasticity, 0.0f, 1.0f);
  return amplitude * std::sin(kPi * (at - static_cast<float>(swing)));
}

std::vector<glm::vec2> ShakePoints(Random& random, int vibrato, glm::vec2 strength, float randomness, bool fadeOut) {
  const int count = std::max(1, vibrato);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<glm::vec2> points;
  points.reserve(static_cast<std::size_t>(count));
  float angle = random.Range(0.0f, 360.0f);
  for (int k = 0; k < count; ++k) {
    // Half a turn throws the point to the opposite side, and the random part lets it stray by up
    // to `spread` degrees.
    if (k > 0) angle += 180 + random.Range(-spread, spread);
    const float fade = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
    const float radians = angle * kPi / 180;
    points.emplace_back(std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade);
  }
  return points;
}

glm::vec2 ShakeAt(const std::vector<glm::vec2>& points, float t) {
  if (points.empty() || !(t > 0) || t >= 1) return {0, 0};
  // Segments: rest -> p0 -> ... -> p(n-1) -> rest.
  const float at = t * static_cast<float>(points.size() + 1);
  // Three points make four segments, so t = 0.5 gives at = 2 and lands exactly on points[1].
  const auto segment = static_cast<std::size_t>(at);
  const float frac = at - static_cast<float>(segment);
  const glm::vec2 from = segment == 0 ? glm::vec2(0) : points[segment - 1];
  const glm::vec2 to = segment < points.size() ? points[segment] : glm::vec2(0);
  return from + (to - from) * frac;
}

}  // namespace engine::detail
