/*
 * Checks the text and level of the lines that ZRLogger writes into an engine log. A listener on
 * the log copies each line into two parallel vectors, which the tests compare as a whole, so a
 * missing, extra or reordered line fails too.
 */
#include "framework/utils/zr_logger.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace stelvane {
namespace {

class ZRLoggerTest : public ::testing::Test {
 protected:
  ZRLoggerTest() {
    // Listeners still receive lines while the log is disabled, which the tests depend on.
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel level, std::string_view line) {
      levels.push_back(level);
      lines.emplace_back(line);
    });
  }
  // Must stay above logger, whose initializer takes this log; members are built in declaration
  // order.
  engine::Log log;
  ZRLogger logger{log};
  std::vector<engine::LogLevel> levels;
  std::vector<std::string> lines;
};

TEST_F(ZRLoggerTest, WritesTaggedLinesAtTheirLevels) {
  logger.LogError("PlayReviewInfo is null.");
  logger.LogError("Review", "flow failed");
  logger.LogWarning("");
  logger.LogWarning("Ads", "not ready");
  logger.LogDebug("started");
  logger.LogDebug("Audio", "playing");
  EXPECT_EQ(lines, (std::vector<std::string>{"[ZR] - PlayReviewInfo is null.", "[ZR] - Review - flow failed", "[ZR] - ",
                                             "[ZR] - Ads - not ready", "[ZR] - started", "[ZR] - Audio - playing"}));
  using L = engine::LogLevel;
  // Debug messages come out at Info level.
  EXPECT_EQ(levels, (std::vector<L>{L::Error, L::Error, L::Warning, L::Warning, L::Info, L::Info}));
}

TEST_F(ZRLoggerTest, FormatsOnlyWhenThereIsSomethingToFormatWith) {
  // For a debug line an empty argument counts as none, so {0} stays in the text.
  logger.LogDebug("Res", "missing {0}", "");
  logger.LogDebug("Res", "missing {0}", "Audios/Click");
  logger.LogWarning("{0} of {1}", std::vector<std::string>{});
  logger.LogWarning("{0} of {1}", std::vector<std::string>{"3", "5"});
  // Unlike the debug call above, an error line does format with an empty argument, so {0} becomes
  // nothing.
  logger.LogError("Res", "failed: {0}", "");
  // A message that does not fit its argument is still written, as it is.
  logger.LogError("Res", "failed: {1}", "x");
  EXPECT_EQ(lines, (std::vector<std::string>{"[ZR] - Res - missing {0}", "[ZR] - Res - missing Audios/Click",
                                             "[ZR] - {0} of {1}", "[ZR] - 3 of 5",
                                             "[ZR] - Res - failed: ", "[ZR] - Res - failed: {1}"}));
}

}  // namespace
}  // namespace stelvane
