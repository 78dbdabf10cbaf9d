/*
 * Turns YAML text into JSON by walking the parsed tree recursively and working out the type of
 * each unquoted scalar from its spelling.
 */
#include "engine/animation/detail/yaml_json.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine::detail {

namespace {
nlohmann::json Convert(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined:
      return nullptr;
    case YAML::NodeType::Sequence: {
      auto list = nlohmann::json::array();
      for (const auto& item : node) list.push_back(Convert(item));
      return list;
    }
    case YAML::NodeType::Map: {
      auto map = nlohmann::json::object();
      for (const auto& item : node) map[item.first.Scalar()] = Convert(item.second);
      return map;
    }
    case YAML::NodeType::Scalar:
      break;
  }
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars with "!", so a quoted 12 stays text where a bare 12 becomes a
  // number.
  if (node.Tag() == "!") return text;
  if (text == "true") return true;
  if (text == "false") return false;
  if (text == "null" || text == "~") return nullptr;
  long long integer = 0;
  const char* end = text.data() + text.size();
  // The whole text must be consumed: 12 is an integer, 12px stays text, and 1.5 stops at the point
  // and is tried as a real next. An integer too large for long long also goes on to the real.
  if (auto [at, error] = std::from_chars(text.data(), end, integer); error == std::errc() && at == end) return integer;
  double real = 0;
  if (auto [at, error] = std::from_chars(text.data(), end, real); error == std::errc() && at == end) return real;
  return text;
}
}  // namespace

nlohmann::json YamlToJson(std::string_view text) {
  try {
    return Convert(YAML::Load(std::string(text)));
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0.
    throw std::runtime_error(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
  }
}

}  // namespace engine::detail
