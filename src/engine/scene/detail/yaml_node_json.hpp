#pragma once

// Only for the scene's own sources: it names the YAML library's types.
#include <yaml-cpp/yaml.h>
#include <nlohmann/json.hpp>

namespace engine::detail {

/// A YAML node as JSON, scalars typed as YAML reads them; a quoted scalar stays text.
nlohmann::json YamlNodeToJson(const YAML::Node& node);

}  // namespace engine::detail
