#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One entry of a language file, with the line it stands on.
struct LanguageLine {
  int number = 0;
  std::string key;
  /// The text as the game shows it: "\n" in the file has become a line break.
  std::string text;
};

/// Reads the game's language files: one `key`, a backtick and the text per line. Lines end in CR LF, CR or
/// LF; empty lines and lines without a backtick are skipped; key and text are trimmed, and pieces after a
/// second backtick are dropped, as the game's reader does.
std::vector<LanguageLine> ParseLanguageFile(std::string_view bytes);

/// The code points of UTF-8 `text`; throws BakeError naming `path` and `line` when it is not valid UTF-8.
std::u32string DecodeUtf8(std::string_view text, const std::filesystem::path& path, int line);

}  // namespace bake
