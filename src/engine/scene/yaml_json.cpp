/*
 * Turns YAML text into a JSON value. yaml-cpp parses the text into a tree of nodes, and
 * YamlNodeToJson walks it recursively, giving every plain scalar its type by trying the possible
 * readings in a fixed order.
 */
#include "engine/scene/yaml_json.hpp"

#include "engine/scene/detail/yaml_node_json.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

nlohmann::json detail::YamlNodeToJson(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined:
      return nullptr;
    case YAML::NodeType::Sequence: {
      auto list = nlohmann::json::array();
      for (const auto& item : node) list.push_back(YamlNodeToJson(item));
      return list;
    }
    case YAML::NodeType::Map: {
      auto map = nlohmann::json::object();
      for (const auto& item : node) map[item.first.Scalar()] = YamlNodeToJson(item.second);
      return map;
    }
    case YAML::NodeType::Scalar:
      break;
  }
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars with "!", so "12" in quotes leaves here as text before any
  // typing.
  if (node.Tag() == "!") return text;
  if (text == "true") return true;
  if (text == "false") return false;
  if (text == "null" || text == "~") return nullptr;
  long long integer = 0;
  const char* end = text.data() + text.size();
  // The whole text must be used up: 1.5 stops at the dot and goes on to the real-number try, and
  // 12px ends as text. An integer too large for long long also falls through to double.
  if (auto [at, error] = std::from_chars(text.data(), end, integer); error == std::errc() && at == end) return integer;
  double real = 0;
  if (auto [at, error] = std::from_chars(text.data(), end, real); error == std::errc() && at == end) return real;
  return text;
}

nlohmann::json YamlToJson(std::string_view text) {
  try {
    return detail::YamlNodeToJson(YAML::Load(std::string(text)));
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
  }
}

}  // namespace engine
