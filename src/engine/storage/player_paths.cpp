/*
 * Works out the four folders for the player's files. With a root they are fixed names below it and
 * the environment is not consulted; otherwise each comes from its variable or from a default below
 * the home folder, and the videos folder from the user's folder list. Resolve only computes paths;
 * folders are made on disk by Ensure.
 */
#include "engine/storage/player_paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/storage/files.hpp"

namespace engine {

namespace {

std::filesystem::path Home(const PlayerPaths::Environment& environment) {
  const auto home = environment("HOME");
  // An unset or empty HOME gives the current folder.
  return home && !home->empty() ? std::filesystem::path(*home) : std::filesystem::current_path();
}

// A base folder from its variable. Unset, empty or relative values are ignored, as the conventions ask.
std::filesystem::path BaseFolder(const PlayerPaths::Environment& environment, const std::string& variable,
                                 const std::filesystem::path& fallback) {
  const auto value = environment(variable);
  if (value && !value->empty() && std::filesystem::path(*value).is_absolute()) return *value;
  return fallback;
}

// The videos folder named in the user's folder list, a shell-like file of lines such as
// XDG_VIDEOS_DIR="$HOME/Videos". Only "$HOME/..." and absolute paths are meaningful there; a value equal to
// the home folder means the user switched the folder off.
std::optional<std::filesystem::path> VideosFromUserDirs(const std::filesystem::path& file,
                                                        const std::filesystem::path& home) {
  std::ifstream in(file);
  std::string line;
  std::optional<std::filesystem::path> found;
  while (std::getline(in, line)) {
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    constexpr std::string_view prefix = "XDG_VIDEOS_DIR=";
    if (!rest.starts_with(prefix)) continue;
    rest.remove_prefix(prefix.size());
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    // The value must stand in double quotes. The size test comes first so that a lone quote is not
    // taken for both ends.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') continue;
    rest = rest.substr(1, rest.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // A backslash is dropped and the character after it taken as it is, so an escaped quote
      // becomes a plain one.
      if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
      value += rest[i];
    }
    std::filesystem::path path;
    if (value == "$HOME" || value.starts_with("$HOME/")) {
      // Skips the six characters of "$HOME/", so "$HOME/Videos" gives home / "Videos". The slash
      // has to go too, as joining an absolute path would replace home. A bare "$HOME" has five
      // characters; the minimum keeps substr in range and leaves an empty rest.
      path = home / std::string_view(value).substr(std::min<std::size_t>(value.size(), 6));
    } else if (std::filesystem::path(value).is_absolute()) {
      path = value;
    } else {
      continue;
    }
    path = path.lexically_normal();
    // Paths with and without a trailing slash compare as different, so both forms of home are
    // tested. The last usable line wins: this one also cancels a folder found earlier.
    if (path == home.lexically_normal() || path == (home / "").lexically_normal()) {
      found.reset();
    } else {
      found = path;
    }
  }
  return found;
}

}  // namespace

PlayerPaths::Environment PlayerPaths::ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    if (name == "HOME") {
      std::vector<char> buffer(16 * 1024);
      passwd entry{};
      passwd* result = nullptr;
      // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested.
      // The entry points into buffer, hence the copy into a string.
      if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir) {
        return std::string(result->pw_dir);
      }
    }
    return std::nullopt;
  };
}

PlayerPaths PlayerPaths::Resolve(const std::string& application, const Environment& environment,
                                 const std::filesystem::path& root) {
  PlayerPaths paths;
  if (!root.empty()) {
    // Made absolute once, so a later change of the working folder does not move the player's
    // files.
    const std::filesystem::path base = std::filesystem::absolute(root).lexically_normal();
    paths._data = base / "data";
    paths._cache = base / "cache";
    paths._config = base / "config";
    paths._videos = base / "videos";
    return paths;
  }
  const std::filesystem::path home = Home(environment);
  const std::filesystem::path configHome = BaseFolder(environment, "XDG_CONFIG_HOME", home / ".config");
  paths._data = BaseFolder(environment, "XDG_DATA_HOME", home / ".local" / "share") / application;
  paths._cache = BaseFolder(environment, "XDG_CACHE_HOME", home / ".cache") / application;
  paths._config = configHome / application;
  // The list lies directly in the base configuration folder, not in the application's own. With no
  // usable entry, or one equal to home, the result is home / "Videos".
  paths._videos = VideosFromUserDirs(configHome / "user-dirs.dirs", home).value_or(home / "Videos");
  return paths;
}

const std::filesystem::path& PlayerPaths::Folder(PlayerFolder folder) const {
  switch (folder) {
    case PlayerFolder::Data:
      return _data;
    case PlayerFolder::Cache:
      return _cache;
    case PlayerFolder::Config:
      return _config;
    case PlayerFolder::Videos:
      return _videos;
  }
  // Reached only by a value that is none of the enumerators.
  return _data;
}

const std::filesystem::path& PlayerPaths::Ensure(PlayerFolder folder) const {
  const std::filesystem::path& path = Folder(folder);
  // The folder is checked on every call, so one deleted during the run is made again.
  if (const std::error_code error = Files::CreateDirectories(path)) {
    throw std::filesystem::filesystem_error("cannot make the folder", path, error);
  }
  return path;
}

}  // namespace engine
