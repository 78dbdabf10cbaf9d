/*
 * Loads the settings from a path with no file, then from a good file, then from broken YAML, and
 * checks the content address and the number of errors.
 */
#include "framework/composition/settings.hpp"

#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace stelvane {

TEST(Settings, ReadsTheFileAndFallsBackToDefaultsWhenItIsMissingOrBroken) {
  engine::Log log;
  log.SetEnabled(false);
  std::vector<std::string> errors;
  log.AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // The process id in the folder name keeps test processes running at once out of each other's
  // files.
  const auto folder = std::filesystem::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.yaml";
  EXPECT_EQ(Settings::Load(file, log).contentUrl, "");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the load.
  std::ofstream(file) << "content_url: https://cdn.example.test/stelvane\n";
  EXPECT_EQ(Settings::Load(file, log).contentUrl, "https://cdn.example.test/stelvane");
  std::ofstream(file) << "content_url: [unclosed\n";
  EXPECT_EQ(Settings::Load(file, log).contentUrl, "");
  // The count covers all three loads, so a missing file and a broken one cannot both be errors.
  EXPECT_EQ(errors.size(), 1u);
  std::filesystem::remove_all(folder);
}

}  // namespace stelvane
