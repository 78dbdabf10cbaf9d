#pragma once

#include "engine/core/log.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stelvane {

/// What the command line chose.
struct LaunchOptions {
  std::filesystem::path dataDir;  // empty: the usual folders of the player
  engine::LogLevel logLevel = engine::LogLevel::Warning;
  bool developer = false;
  glm::ivec2 screen{1080, 1920};
  /// A link that opened the game (`--link URL`).
  std::string link;
};

/// Reads the command line. Returns nothing when the program should stop at once (`--help`, `--version`,
/// or an error), with the exit code in `exitCode`.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, int& exitCode);

}  // namespace stelvane
