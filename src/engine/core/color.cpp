/*
 * Converts colours between float channels, hex text, a packed integer and JSON. Bad hex text gives
 * an empty optional, which reading from JSON turns into an exception.
 */
#include "engine/core/color.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
std::uint32_t Channel(float value) {
  // Rounding to the nearest step brings a hex byte back unchanged: 128 is read as about 0.502 and
  // written as 128 again.
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha keeps this 1 when the text has only six digits.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Red takes the highest byte and alpha the lowest, so opaque red is 0xFF0000FF.
std::uint32_t Color::ToRgba8() const { return Channel(r) << 24 | Channel(g) << 16 | Channel(b) << 8 | Channel(a); }

void to_json(nlohmann::json& json, const Color& color) { json = {color.r, color.g, color.b, color.a}; }

void from_json(const nlohmann::json& json, Color& color) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) throw std::invalid_argument("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
    color = *parsed;
    return;
  }
  if (!json.is_array() || json.size() < 3 || json.size() > 4)
    throw std::invalid_argument("a colour has 3 or 4 channels");
  // Numbers are taken as they are, without clamping; a missing fourth one means opaque.
  color = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
           json.size() == 4 ? json[3].get<float>() : 1};
}

}  // namespace engine
