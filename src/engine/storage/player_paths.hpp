#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class PlayerFolder { Data, Cache, Config, Videos };

/// Where the player's files live: saves, downloads, optional settings and saved videos. By default these follow
/// the desktop's base-directory conventions; one root given on the command line (`--data-dir`) gathers all four
/// under it instead, which is what tests and tools use to keep a run away from the real player's files.
class PlayerPaths {
 public:
  /// Looks up an environment variable; nothing when unset. Injected so that tests do not touch the real one.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;

  /// The process's environment, with HOME taken from the user database when the variable is missing.
  static Environment ProcessEnvironment();

  /// `application` names the sub-folder in each base folder. With a non-empty `root`, the folders are
  /// root/data, root/cache, root/config and root/videos.
  static PlayerPaths Resolve(const std::string& application, const Environment& environment,
                             const std::filesystem::path& root = {});

  const std::filesystem::path& Folder(PlayerFolder folder) const;
  const std::filesystem::path& Data() const { return _data; }
  const std::filesystem::path& Cache() const { return _cache; }
  const std::filesystem::path& Config() const { return _config; }
  const std::filesystem::path& Videos() const { return _videos; }
  /// The optional settings file; it need not exist.
  std::filesystem::path SettingsFile() const { return _config / "settings.yaml"; }

  /// The folder, made with its parents when missing. Throws std::filesystem::filesystem_error when it
  /// cannot be made, naming the folder.
  const std::filesystem::path& Ensure(PlayerFolder folder) const;

 private:
  std::filesystem::path _data;
  std::filesystem::path _cache;
  std::filesystem::path _config;
  std::filesystem::path _videos;
};

}  // namespace engine
