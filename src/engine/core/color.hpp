#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  std::uint32_t ToRgba8() const;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

/// Templates write colours as "#RRGGBB[AA]" or as [r, g, b(, a)] from 0 to 1.
void to_json(nlohmann::json& json, const Color& color);
void from_json(const nlohmann::json& json, Color& color);

}  // namespace engine
