#pragma once

#include "engine/core/color.hpp"

#include <glm/glm.hpp>

namespace engine::detail {

// Unclamped, so eases that overshoot carry the value past its end.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
  return a + (b - a) * t;
}
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine::detail
