/*
 * Pins down how a script line is cut into a command and its rest, how words are split, and how the
 * tail of an object path is matched.
 */
#include "playtest/script_line.hpp"

#include <gtest/gtest.h>

#include "playtest/object_walk.hpp"

namespace playtest {
namespace {

TEST(ScriptLineTest, ReadsCommandsAndDropsComments) {
  struct Case {
    const char* line;
    const char* command;  // null: nothing to run
    const char* rest;
  };
  // A # opens a comment at the start of a line or after a blank, but not inside quotes or in the
  // middle of a word, so /save/a#b stays whole. An escaped quote does not end the quoted part.
  const Case cases[] = {
      {"", nullptr, ""},
      {"   \t", nullptr, ""},
      {"# a whole line", nullptr, ""},
      {"  # indented", nullptr, ""},
      {"wait 2", "wait", "2"},
      {"  release  \r", "release", ""},
      {"wait 2 # two seconds", "wait", "2"},
      {"set name \"#1 # not a comment\" # a comment", "set", "name \"#1 # not a comment\""},
      {"set quote \"a \\\" # b\"", "set", "quote \"a \\\" # b\""},
      {"expect /save/a#b 1", "expect", "/save/a#b 1"},
      {"type hello   world", "type", "hello   world"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto line = ParseScriptLine(c.line);
    if (!c.command) {
      EXPECT_FALSE(line);
      continue;
    }
    // Stops here on a failed parse, since the checks below dereference the result.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->command, c.command);
    EXPECT_EQ(line->rest, c.rest);
  }
}

TEST(ScriptLineTest, SplitsWords) {
  EXPECT_EQ(SplitWords("  a\tbb  c "), (std::vector<std::string>{"a", "bb", "c"}));
  EXPECT_TRUE(SplitWords("   ").empty());
  EXPECT_EQ(SplitFirstWord(" key  \"two words\" "), (std::pair<std::string, std::string>{"key", "\"two words\""}));
}

TEST(ObjectWalkTest, PathsEndAtNameBoundaries) {
  EXPECT_TRUE(PathEndsWith("UIRoot/panel/okButton", "okButton"));
  EXPECT_TRUE(PathEndsWith("UIRoot/panel/okButton", "panel/okButton"));
  EXPECT_TRUE(PathEndsWith("okButton", "okButton"));
  // A match must begin after a slash or at the start of the path.
  EXPECT_FALSE(PathEndsWith("UIRoot/panel/okButton", "kButton"));
  EXPECT_FALSE(PathEndsWith("UIRoot/panel/okButton", "panel"));
  EXPECT_FALSE(PathEndsWith("okButton", ""));
  EXPECT_FALSE(PathEndsWith("ok", "panel/ok"));
}

}  // namespace
}  // namespace playtest
