#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The few things the game does with plain files: test and make folders, test for a file, read one whole, and
/// write one whole. A write replaces the file in one step (a temporary beside it, synced, then renamed over
/// it), so a crash or a kill leaves either the old file or the new one, never half of either.
class Files {
 public:
  static bool IsDirectory(const std::filesystem::path& path);
  /// Makes the folder and any missing parents. Succeeds when the folder exists afterwards.
  [[nodiscard]] static std::error_code CreateDirectories(const std::filesystem::path& path);
  /// Whether a regular file (or a link to one) is there.
  static bool FileExists(const std::filesystem::path& path);

  /// The whole file, or nothing when it cannot be read (`error` then says why).
  static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code* error = nullptr);
  /// Replaces the file with `bytes` atomically and durably. The folder must exist.
  [[nodiscard]] static std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
  /// Removes a file; a file that is already gone is no error.
  [[nodiscard]] static std::error_code Remove(const std::filesystem::path& path);
  /// Renames within one file system and syncs the folder, so the new name survives a power loss.
  [[nodiscard]] static std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
