/*
 * Loads YAML files and turns yaml-cpp's exceptions into BakeErrors that carry a line.
 */
#include "bake/yaml_file.hpp"

#include "bake/file_io.hpp"

namespace bake {

int YamlLine(const YAML::Node& node) { return node.Mark().is_null() ? 0 : node.Mark().line + 1; }

BakeError YamlError(const std::filesystem::path& path, const YAML::Exception& error) {
  return BakeError(path, error.mark.is_null() ? 0 : error.mark.line + 1, error.msg);
}

YAML::Node LoadYamlFile(const std::filesystem::path& path) {
  try {
    return YAML::Load(ReadFile(path));
  } catch (const YAML::Exception& error) {
    throw YamlError(path, error);
  }
}

}  // namespace bake
