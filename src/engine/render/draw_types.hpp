#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/core/color.hpp"

namespace engine {

/// Straight (not premultiplied) colour in bytes, the form that pixels and vertices carry.
struct Color8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color8 From(const Color& color) {
    const std::uint32_t packed = color.ToRgba8();
    return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
            static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
  }
  friend bool operator==(const Color8&, const Color8&) = default;
};

/// How a drawn pixel meets what is already there.
enum class BlendMode {
  Alpha,     // over, by the source's alpha
  Additive,  // adds the source, weighted by its alpha: glows and flashes
  Opaque,    // replaces
};

/// An axis-aligned rectangle in floating point: logical pixels, or texture coordinates from 0 to 1.
struct RectF {
  float x = 0, y = 0, width = 0, height = 0;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x < Right() && point.y < Bottom();
  }
  RectF Intersect(const RectF& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    const float right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
    return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
  }
  friend bool operator==(const RectF&, const RectF&) = default;
};

/// A rectangle of whole pixels, as pictures and atlas pages are cut.
struct RectI {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const RectI&, const RectI&) = default;
};

/// One corner of a triangle: where, what tint, and which point of the texture.
struct Vertex {
  glm::vec2 position;
  Color8 color;
  glm::vec2 uv;
};

}  // namespace engine
