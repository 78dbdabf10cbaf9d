#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_events.hpp"
#include "platform/local/sheet_stack.hpp"

namespace stelvane::platform::testing {

inline constexpr const char* kFontFile = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

/// A fresh folder for the player's files, a wall clock moved by hand, a log that keeps its errors, and the
/// sheets with their pause notices.
class PlatformTest : public ::testing::Test {
 public:
  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("stelvane-platform-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    sheets.SetPauseHandler([this](bool paused) { pauses.push_back(paused); });
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// A real touch on the sheet's button of that name: pressed in one frame, released in the next.
  void Tap(const std::string& name) {
    for (const TappableRect& rect : sheets.TappableRects()) {
      if (rect.name != name) continue;
      const glm::vec2 centre{rect.rect.x + rect.rect.width / 2, rect.rect.y + rect.rect.height / 2};
      const std::vector<engine::PointerEvent> down{{engine::PointerPhase::Enter, centre},
                                                   {engine::PointerPhase::Down, centre}};
      sheets.Frame(1.0 / 60, down);
      const std::vector<engine::PointerEvent> up{{engine::PointerPhase::Up, centre},
                                                 {engine::PointerPhase::Exit, centre}};
      sheets.Frame(1.0 / 60, up);
      return;
    }
    ADD_FAILURE() << "no button " << name << " is up";
  }

  /// Runs sheet frames for `seconds` with no touch.
  void Watch(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) sheets.Frame(1.0 / 60, {});
  }

  std::filesystem::path folder;
  engine::Log log;
  std::vector<std::string> errors;
  engine::ManualWallClock clock{1'800'000'000'000};
  SheetStack sheets{log, kFontFile};
  std::vector<bool> pauses;
};

}  // namespace stelvane::platform::testing
