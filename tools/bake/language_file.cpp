/*
 * Splits language files into entries and decodes UTF-8. ParseLanguageFile works on raw bytes,
 * which is possible because its separators are ASCII and ASCII bytes never occur inside a longer
 * UTF-8 sequence. It does not validate the encoding; that is left to DecodeUtf8.
 */
#include "bake/language_file.hpp"

#include "bake/bake_error.hpp"

namespace bake {

namespace {
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before anything but `n` stays as it is, and so does one that ends the text.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

std::vector<LanguageLine> ParseLanguageFile(std::string_view bytes) {
  std::vector<LanguageLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Counted before any line is skipped, so the numbers match the file.
    ++number;
    const auto end = bytes.find_first_of("\r\n", start);
    const auto line = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) {
      start = bytes.size();
    } else {
      // CR LF is stepped over as one line end; taking it as two would shift all later line
      // numbers.
      start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    const auto tick = line.find('`');
    if (line.empty() || tick == std::string_view::npos) continue;
    auto text = line.substr(tick + 1);
    text = text.substr(0, text.find('`'));
    lines.push_back({number, std::string(Trim(line.substr(0, tick))), Unescape(Trim(text))});
  }
  return lines;
}

std::u32string DecodeUtf8(std::string_view text, const std::filesystem::path& path, int line) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      throw BakeError(path, line, "is not valid UTF-8");
    }
    // The mask keeps the payload bits of the lead byte. For E2 82 AC it leaves 2, and the loop
    // makes that 0x82 and then 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) throw BakeError(path, line, "is not valid UTF-8");
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses sequences longer than needed, such as C0 80 for 0, along with surrogates and values
    // above the Unicode range.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      throw BakeError(path, line, "is not valid UTF-8");
    }
    out += code;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace bake
