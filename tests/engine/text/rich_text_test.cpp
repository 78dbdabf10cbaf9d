/*
 * Parses marked-up strings and checks both results of the parse: the text with its colour tags
 * removed and the colour at each position of that text. Whatever is not a well-formed colour tag
 * must survive as ordinary text, and malformed UTF-8 must come out as valid text.
 */
#include "engine/text/rich_text.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTextTest, ColourTagsAreRemovedAndColourTheirText) {
  const RichText rich = RichText::Parse("a<color=#FF0000>bc<color=#00ff0080>d</color>e</color>f");
  EXPECT_EQ(rich.Text(), "abcdef");
  // Positions count in the text after the tags are removed, so 0 is "a" and 3 is "d". No value
  // means that the style's own colour applies.
  EXPECT_FALSE(rich.ColorAt(0));
  EXPECT_EQ(rich.ColorAt(1), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(rich.ColorAt(2), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(rich.ColorAt(3), glm::vec4(0, 1, 0, 128.0f / 255.0f));  // the inner colour wins
  EXPECT_EQ(rich.ColorAt(4), glm::vec4(1, 0, 0, 1));                // and the outer one resumes
  EXPECT_FALSE(rich.ColorAt(5));
  // The red range is split around "d", giving the spans "bc", "d" and "e"; "a" and "f" need none.
  EXPECT_EQ(rich.Spans().size(), 3u);
}

TEST(RichTextTest, WhatIsNotAColourTagStaysText) {
  struct Case {
    const char* source;
    const char* text;
    bool coloured;
  };
  const Case cases[] = {
      {"<b>bold</b>", "<b>bold</b>", false},
      {"<color=red>x</color>", "<color=red>x</color>", false},  // named colours are not read
      {"<color=#12345>x", "<color=#12345>x", false},            // five digits
      {"<color=#GG0000>x", "<color=#GG0000>x", false},
      {"a</color>b", "a</color>b", false},          // nothing open to close
      {"<color=#FFFFFF", "<color=#FFFFFF", false},  // never closed by '>'
      {"1 < 2 > 0", "1 < 2 > 0", false},
      {"<color=#102030>open to the end", "open to the end", true},
  };
  for (const Case& c : cases) {
    const RichText rich = RichText::Parse(c.source);
    EXPECT_EQ(rich.Text(), c.text) << c.source;
    // Looking at the first character is enough: the one valid tag in the table opens its source
    // and colours from position 0.
    EXPECT_EQ(rich.ColorAt(0).has_value(), c.coloured) << c.source;
  }
}

TEST(RichTextTest, TagsAreTextWhenRichTextIsOff) {
  const RichText rich = RichText::Parse("<color=#FF0000>x</color>", false);
  EXPECT_EQ(rich.Text(), "<color=#FF0000>x</color>");
  EXPECT_TRUE(rich.Spans().empty());
}

TEST(RichTextTest, MalformedUtf8BecomesReplacementCharacters) {
  // C3 announces a second byte but "(" follows, so C3 alone is replaced and "(" is kept. E2 82
  // lacks its third byte, and each of the two becomes a replacement character. The tab turns into
  // a space, and the complete four-byte character passes unchanged.
  const RichText rich = RichText::Parse("a\xC3(b\xE2\x82\tc\xF0\x9F\x98\x80");
  EXPECT_EQ(rich.Text(), "a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD c\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine
