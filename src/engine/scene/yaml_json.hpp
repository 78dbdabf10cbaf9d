#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

/// A YAML text as JSON, scalars typed as YAML reads them (quoted ones stay text). Throws
/// std::runtime_error with the line of a syntax error.
nlohmann::json YamlToJson(std::string_view text);

}  // namespace engine
