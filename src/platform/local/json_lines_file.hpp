#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>

namespace engine {
class Log;
}

namespace stelvane::platform {

/// A record of what a local service received: one JSON object a line, appended. The file never grows past
/// its cap: when a line would take it over, the oldest lines go, keeping the newer half, so a long run keeps
/// its recent history and the player's disk is not filled.
class JsonLinesFile {
 public:
  static constexpr std::size_t kDefaultCap = 1 << 20;

  JsonLinesFile(std::filesystem::path path, engine::Log& log, std::size_t capBytes = kDefaultCap);

  /// Writes one line; a line longer than the cap on its own is dropped with a warning.
  void Append(const nlohmann::json& record);
  const std::filesystem::path& Path() const { return _path; }

 private:
  void Trim(std::size_t incoming);

  std::filesystem::path _path;
  engine::Log& _log;
  std::size_t _cap;
  std::size_t _size = 0;
  bool _failed = false;
};

}  // namespace stelvane::platform
