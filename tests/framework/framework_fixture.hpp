#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/storage/preferences.hpp"

namespace stelvane {

/// A fresh folder for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "framework-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a scratch folder";
    _path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Sets the process's time zone for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (_old) {
      ::setenv("TZ", _old->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> _old;
};

/// A log that keeps its lines, a manual wall clock, a preferences store in a scratch folder and a container
/// with those bound, which is what the framework's systems ask for.
class FrameworkFixture : public ::testing::Test {
 protected:
  FrameworkFixture() {
    log.SetEnabled(false);
    log.AddListener(
        [this](engine::LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
    preferences = std::make_unique<engine::Preferences>(folder.Path() / "data" / "preferences.db", log);
    container.BindInstance(&log);
    container.BindInstance<engine::WallClock>(&clock);
    container.BindInstance(preferences.get());
    container.BindInstance(&slots);
  }

  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const auto& [lineLevel, line] : lines) {
      if (lineLevel == level && line == text) return true;
    }
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  ScratchFolder folder;
  engine::Log log;
  std::vector<Line> lines;
  engine::ManualWallClock clock;
  engine::SlotTable slots;
  std::unique_ptr<engine::Preferences> preferences;
  engine::Container container{log};
};

}  // namespace stelvane
