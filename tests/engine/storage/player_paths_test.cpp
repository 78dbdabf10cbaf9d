/*
 * Checks how PlayerPaths::Resolve picks the data, cache, config and videos folders from an
 * environment, a user folder list or an explicit root. The environment is passed in as a function,
 * so the real variables of the machine play no part. Resolving only computes paths; a folder
 * appears on disk when Ensure is called for it.
 */
#include "engine/storage/player_paths.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/storage/files.hpp"
#include "engine/storage/scratch_folder.hpp"

namespace engine {

namespace {

// The returned function owns the map, so it can outlive the argument. A name not in the map gives
// nullopt, while one mapped to "" gives an empty string, which lets a test tell unset from set but
// empty.
PlayerPaths::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// One environment and the four folders it must lead to; the settings file is checked against
// config.
struct PathCase {
  const char* name;
  std::map<std::string, std::string> variables;
  const char* data;
  const char* cache;
  const char* config;
  const char* videos;
};

}  // namespace

TEST(PlayerPaths, FollowTheDesktopConventions) {
  const PathCase cases[] = {
      {"defaults under home", {{"HOME", "/h"}}, "/h/.local/share/app", "/h/.cache/app", "/h/.config/app", "/h/Videos"},
      {"variables win",
       {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_CONFIG_HOME", "/k"}},
       "/d/app",
       "/c/app",
       "/k/app",
       "/h/Videos"},
      {"empty and relative variables are ignored",
       {{"HOME", "/h"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", "relative/cache"}},
       "/h/.local/share/app",
       "/h/.cache/app",
       "/h/.config/app",
       "/h/Videos"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerPaths paths = PlayerPaths::Resolve("app", FakeEnvironment(c.variables));
    EXPECT_EQ(paths.Data(), c.data);
    EXPECT_EQ(paths.Cache(), c.cache);
    EXPECT_EQ(paths.Config(), c.config);
    EXPECT_EQ(paths.Videos(), c.videos);
    EXPECT_EQ(paths.SettingsFile(), std::filesystem::path(c.config) / "settings.yaml");
  }
}

// Only a quoted value that is absolute or starts with $HOME/ counts, and one that names the home
// folder itself does not. Everything else falls back to Videos under home.
TEST(PlayerPaths, VideosFolderComesFromTheUserFolderList) {
  struct Case {
    const char* name;
    const char* userDirs;
    std::string expected;  // relative to the fake home
  } const cases[] = {
      {"home-relative", "# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_VIDEOS_DIR=\"$HOME/Films du jour\"\n",
       "Films du jour"},
      {"absolute", "XDG_VIDEOS_DIR=\"/srv/videos\"\n", "/srv/videos"},
      {"switched off (the home folder itself)", "XDG_VIDEOS_DIR=\"$HOME/\"\n", "Videos"},
      {"unquoted lines are not read", "XDG_VIDEOS_DIR=$HOME/Clips\n", "Videos"},
      {"relative paths are not meaningful", "XDG_VIDEOS_DIR=\"Clips\"\n", "Videos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder home;
    // Write does not make missing folders, so the config folder has to exist first.
    ASSERT_FALSE(Files::CreateDirectories(home / ".config"));
    ASSERT_FALSE(Files::Write(home / ".config" / "user-dirs.dirs", c.userDirs));
    const PlayerPaths paths = PlayerPaths::Resolve("app", FakeEnvironment({{"HOME", home.Path().string()}}));
    // Joining with an absolute path discards the left side, so "/srv/videos" stays as it is while
    // "Videos" lands under the home folder. One field can thus serve both kinds of case.
    EXPECT_EQ(paths.Videos(), home.Path() / c.expected);
  }

  // The list lives in the config home, wherever that is.
  ScratchFolder home;
  ASSERT_FALSE(Files::Write(home / "user-dirs.dirs", "XDG_VIDEOS_DIR=\"$HOME/Clips\"\n"));
  const PlayerPaths paths =
      PlayerPaths::Resolve("app", FakeEnvironment({{"HOME", "/h"}, {"XDG_CONFIG_HOME", home.Path().string()}}));
  // The list is found through XDG_CONFIG_HOME, but $HOME inside it still expands to the HOME
  // variable, here /h.
  EXPECT_EQ(paths.Videos(), "/h/Clips");
}

TEST(PlayerPaths, ADataRootHoldsAllFourFoldersAndIgnoresTheEnvironment) {
  ScratchFolder root;
  const PlayerPaths paths =
      PlayerPaths::Resolve("app", FakeEnvironment({{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}}), root.Path());
  EXPECT_EQ(paths.Data(), root / "data");
  EXPECT_EQ(paths.Cache(), root / "cache");
  EXPECT_EQ(paths.Config(), root / "config");
  EXPECT_EQ(paths.Videos(), root / "videos");
  EXPECT_EQ(paths.SettingsFile(), root / "config" / "settings.yaml");

  // Nothing is made until asked for.
  EXPECT_FALSE(Files::IsDirectory(paths.Data()));
  EXPECT_EQ(paths.Ensure(PlayerFolder::Data), root / "data");
  EXPECT_TRUE(Files::IsDirectory(root / "data"));
  // Ensure made the data folder alone; the others still wait for their own call.
  EXPECT_FALSE(Files::IsDirectory(paths.Videos()));

  ASSERT_FALSE(Files::Write(root / "blocker", ""));
  // The root is a plain file, so no folder can be made below it. Resolve still succeeds because it
  // touches nothing, and the error surfaces as an exception from Ensure.
  const PlayerPaths blocked = PlayerPaths::Resolve("app", FakeEnvironment({}), root / "blocker");
  EXPECT_THROW(blocked.Ensure(PlayerFolder::Cache), std::filesystem::filesystem_error);
}

TEST(PlayerPaths, ARelativeDataRootIsTakenFromTheWorkingFolder) {
  const PlayerPaths paths = PlayerPaths::Resolve("app", FakeEnvironment({}), "run/../here");
  // The result is absolute and has its dots folded away: "run/../here" becomes "here" under the
  // working folder, though no "run" was made.
  EXPECT_EQ(paths.Data(), std::filesystem::current_path() / "here" / "data");
}

}  // namespace engine
