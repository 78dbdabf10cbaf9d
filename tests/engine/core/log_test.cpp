/*
 * Checks that switching the log off does not keep error lines from its listeners, which get the
 * text with its arguments filled in.
 */
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, ListenersSeeErrorsEvenWhenDisabled) {
  Log log;
  log.SetEnabled(false);
  std::vector<std::string> seen;
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) seen.emplace_back(line);
  });
  log.Info("quiet {}", 1);
  log.Error("broken {}", 2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "broken 2");
}

}  // namespace engine
