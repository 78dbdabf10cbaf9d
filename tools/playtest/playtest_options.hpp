#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace playtest {

/// How one run is set up, from the command line.
struct PlaytestOptions {
  std::filesystem::path script;   // empty: commands come from standard input
  std::filesystem::path dataDir;  // empty: a fresh temporary folder
  std::filesystem::path contentDir;
  std::uint64_t seed = 1;
  /// The wall clock at launch, in Unix milliseconds; unset: the machine's clock at launch.
  std::optional<std::int64_t> nowMilliseconds;
  glm::ivec2 screen{1080, 1920};
  std::filesystem::path overrideDir;
  bool developer = false;
};

/// Reads the command line. Returns nothing when the program should stop at once (`--help` or an error),
/// with the exit code in `exitCode`.
std::optional<PlaytestOptions> ParsePlaytestOptions(int argc, char** argv, int& exitCode);

}  // namespace playtest
