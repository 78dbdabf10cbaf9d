/*
 * Turns blend modes and rectangles into JSON and back, throwing on input that does not fit.
 */
#include "engine/render/render_json.hpp"

#include <stdexcept>

namespace engine {

void to_json(nlohmann::json& json, const BlendMode& blend) {
  // There is no default case, so a value outside the three leaves the JSON as it was.
  switch (blend) {
    case BlendMode::Alpha:
      json = "alpha";
      return;
    case BlendMode::Additive:
      json = "additive";
      return;
    case BlendMode::Opaque:
      json = "opaque";
      return;
  }
}

void from_json(const nlohmann::json& json, BlendMode& blend) {
  // JSON that is not a string throws here, before any name is compared.
  const std::string name = json.get<std::string>();
  if (name == "alpha") {
    blend = BlendMode::Alpha;
  } else if (name == "additive") {
    blend = BlendMode::Additive;
  } else if (name == "opaque") {
    blend = BlendMode::Opaque;
  } else {
    throw std::invalid_argument("a blend mode is alpha, additive or opaque, not '" + name + "'");
  }
}

void to_json(nlohmann::json& json, const RectF& rect) { json = {rect.x, rect.y, rect.width, rect.height}; }

void from_json(const nlohmann::json& json, RectF& rect) {
  // The length is checked first, so the four reads below stay inside the array.
  if (!json.is_array() || json.size() != 4) throw std::invalid_argument("a rectangle is [x, y, width, height]");
  rect = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

}  // namespace engine
