/*
 * Turns one line of script text into a command and its argument text. The comment is cut first,
 * then the outer spaces, then the first word is split off. The helpers pass views into the
 * caller's text, and strings are copied only for the results.
 */
#include "playtest/script_line.hpp"

namespace playtest {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A backslash skips the next character, so in "a\" #b" the escaped quote does not end the
      // string and the # stays.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
      return line.substr(0, i);
    }
  }
  return line;
}
}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view line) {
  const std::string_view text = Trim(StripComment(line));
  if (text.empty()) return std::nullopt;
  auto [command, rest] = SplitFirstWord(text);
  return ScriptLine{std::move(command), std::move(rest)};
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    // Trailing space leaves an empty run, which must not become a word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
  text = Trim(text);
  std::size_t end = 0;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  // Only the ends of the remainder are trimmed: `set  name "a  b"` gives `set` and `name "a  b"`,
  // with the inner spaces kept.
  return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

}  // namespace playtest
