/*
 * Checks the bake's small text helpers on literal inputs: glob matching, splitting a language file
 * into numbered entries, strict UTF-8 decoding and turning a file name into an address. The tests
 * share no state and touch no files, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "bake/bake_error.hpp"
#include "bake/copy_baker.hpp"
#include "bake/language_file.hpp"
#include "bake/remote_rules.hpp"

namespace bake {
namespace {

TEST(MatchesGlob, KeepsSingleStarsWithinAFolder) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"Bosses/**", "Bosses/owl.png", true},
      {"Bosses/**", "Bosses/Owl/full.png", true},
      {"Bosses/*", "Bosses/Owl/full.png", false},
      {"Bosses/*.png", "Bosses/owl.png", true},
      {"**/*.mp4", "v/a/b.mp4", true},
      {"v/**/b.mp4", "v/b.mp4", true},
      {"*.mp4", "v/b.mp4", false},
      {"img/?/x", "img/1/x", true},
      {"img/?/x", "img//x", false},
      {"Bosses/owl.png", "Bosses/owl.png.bak", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesGlob(c.pattern, c.text), c.matches) << c.pattern << " ~ " << c.text;
}

TEST(LanguageFile, ReadsLinesLikeTheGame) {
  const auto lines = ParseLanguageFile("a` one \r\n\r\nno tick\rb`two\\nlines`dropped\nc`\n d ` ok");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(lines[0].key, "a");
  EXPECT_EQ(lines[0].text, "one");
  // The empty line and the line without a backtick still count for line numbers.
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].text, "two\nlines");
  EXPECT_EQ(lines[2].text, "");
  EXPECT_EQ(lines[3].number, 6);
  EXPECT_EQ(lines[3].key, "d");
  EXPECT_EQ(lines[3].text, "ok");
}

TEST(DecodeUtf8, DecodesAndRefusesMalformedText) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE3\x82\xB9\xF0\x93\x80\x80", "f", 1), U"a\u00E9\u30B9\U00013000");
  // In order: two sequences cut short, an overlong slash, a surrogate, a five-byte form and a lone
  // continuation byte.
  for (const std::string bad : {"\xC3", "\xE3\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\x80"}) {
    try {
      DecodeUtf8("ok" + bad, "Localization/English.txt", 7);
      ADD_FAILURE() << "accepted malformed UTF-8";
    } catch (const BakeError& error) {
      EXPECT_STREQ(error.what(), "Localization/English.txt:7: is not valid UTF-8");
    }
  }
}

TEST(CopyBaker, DropsTextSuffixes) {
  EXPECT_EQ(CopyBaker::AddressOf("Localization/English.txt"), "Localization/English");
  EXPECT_EQ(CopyBaker::AddressOf("GamePlay/Minion_7.prefab.yaml"), "GamePlay/Minion_7.prefab");
  EXPECT_EQ(CopyBaker::AddressOf("Audios/click.ogg"), "Audios/click.ogg");
}

}  // namespace
}  // namespace bake
