#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>

#include "bake/bake_error.hpp"

namespace bake {

/// The line of `node` in its file, counted from 1, or 0 when yaml-cpp does not know it.
int YamlLine(const YAML::Node& node);
/// A YAML syntax or conversion fault as a fault of the content at its line.
BakeError YamlError(const std::filesystem::path& path, const YAML::Exception& error);
/// The first document of a YAML file; throws BakeError with the line of a syntax fault.
YAML::Node LoadYamlFile(const std::filesystem::path& path);

}  // namespace bake
