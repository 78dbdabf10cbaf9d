#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace stelvane {

/// The text of one language file: a key, a backtick and the text on each line. Lines end in CR LF, CR or
/// LF; empty lines and lines without a backtick are skipped; key and text are trimmed; pieces after a
/// second backtick are dropped; the two characters \n in a text stand for a line break; a repeated key
/// keeps its later text.
class LanguageFile {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  static Table Parse(std::string_view text);
};

}  // namespace stelvane
