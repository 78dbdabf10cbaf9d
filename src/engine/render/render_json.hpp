#pragma once

#include <nlohmann/json.hpp>

#include "engine/render/draw_types.hpp"

namespace engine {

/// Templates write blend modes as "alpha", "additive" or "opaque"; anything else is a fault.
void to_json(nlohmann::json& json, const BlendMode& blend);
void from_json(const nlohmann::json& json, BlendMode& blend);
/// Rectangles are [x, y, width, height].
void to_json(nlohmann::json& json, const RectF& rect);
void from_json(const nlohmann::json& json, RectF& rect);

}  // namespace engine
