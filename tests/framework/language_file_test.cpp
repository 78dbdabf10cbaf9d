/*
 * Checks the two pure text functions behind localization: parsing a language file into a table of
 * keys and texts, and mapping a system locale name to one of the game's languages. Both run over
 * lists of cases, with no fixture or files.
 */
#include "framework/localization/language_file.hpp"

#include <gtest/gtest.h>

#include "framework/localization/device_locale.hpp"

namespace stelvane {
namespace {

TEST(LanguageFileTest, ParsesKeysAndTexts) {
  struct Case {
    const char* name;
    std::string text;
    LanguageFile::Table table;
  };
  // A line is split at its backticks, and only the first two pieces count. Spaces around both are
  // trimmed, and a written backslash followed by n becomes a real line break, while other
  // backslashes stay. The byte-order mark has to be dropped, or it would become part of the first
  // key.
  const Case cases[] = {
      {"trimmed, line break", "  UI/Title `  Two\\nwords  ", {{"UI/Title", "Two\nwords"}}},
      {"three pieces", "a`middle`dropped`too", {{"a", "middle"}}},
      {"no backtick", "just a line\nb`kept", {{"b", "kept"}}},
      {"every line end", "a`1\r\nb`2\rc`3\nd`4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
      {"empty lines", "\n\r\n\ra`1\n\n", {{"a", "1"}}},
      {"later wins", "a`first\na`second", {{"a", "second"}}},
      {"empty text", "a`", {{"a", ""}}},
      {"byte-order mark", "\xEF\xBB\xBFUI/Ok`OK", {{"UI/Ok", "OK"}}},
      {"backslash alone", "a`C:\\\\path\\x", {{"a", "C:\\\\path\\x"}}},
      {"placeholders", "UI/StageText2`Stage {0}", {{"UI/StageText2", "Stage {0}"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFile::Parse(c.text), c.table) << c.name;
  }
}

TEST(DeviceLocaleTest, MapsTheDesktopsLocaleToAGameLanguage) {
  using L = LocalizationLanguage;
  // Encoding and modifier suffixes don't matter. For Chinese, the region TW or HK or the script
  // Hant selects the traditional form, and the rest falls to the simplified one. Languages the
  // game lacks give no value, so the caller chooses the default.
  const std::pair<const char*, std::optional<L>> cases[] = {
      {"zh_CN.UTF-8", L::Chinese},
      {"zh", L::Chinese},
      {"zh-Hans", L::Chinese},
      {"zh_TW", L::ChineseTraditional},
      {"zh-Hant-HK", L::ChineseTraditional},
      {"zh_HK.UTF-8", L::ChineseTraditional},
      {"fr_FR.UTF-8", L::French},
      {"pt_BR", L::Portuguese},
      {"en_US@euro", L::English},
      {"ja_JP", L::Japanese},
      {"ko", L::Korean},
      {"de_AT", L::German},
      {"es_MX", L::Spanish},
      {"ru_RU", L::Russian},
      {"it_IT.UTF-8", std::nullopt},
      {"C", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(DeviceLocale{locale}.SupportedLanguage(), language) << locale;
  }
}

}  // namespace
}  // namespace stelvane
