#include "framework/localization/language_file.hpp"

namespace stelvane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string WithLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

void ParseLine(std::string_view line, LanguageFile::Table& table) {
  const std::size_t first = line.find('`');
  if (first == std::string_view::npos) return;
  const std::size_t second = line.find('`', first + 1);
  const std::string_view key = Trim(line.substr(0, first));
  const std::string_view text =
      Trim(line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
  table[std::string(key)] = WithLineBreaks(text);
}

}  // namespace

LanguageFile::Table LanguageFile::Parse(std::string_view text) {
  // A byte-order mark would otherwise become part of the first key.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Table table;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (!line.empty()) ParseLine(line, table);
    start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
  }
  return table;
}

}  // namespace stelvane
