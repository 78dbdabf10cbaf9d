/*
 * Strips colour tags from a source string while recording which bytes of the remaining text each
 * colour covers. Parse keeps a stack of open colours and closes a span at each accepted tag, and
 * ColorAt later searches those spans by byte offset. For "a<color=#FF0000>b</color>c" the text is
 * "abc" with one red span [1, 2).
 */
#include "engine/text/rich_text.hpp"

#include <algorithm>

#include "engine/core/color.hpp"

#include "engine/text/detail/utf8.hpp"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view hex) {
  const auto color = Color::FromHex(hex);
  if (!color) return std::nullopt;
  return glm::vec4(color->r, color->g, color->b, color->a);
}

RichText RichText::Parse(std::string_view source, bool readTags) {
  RichText result;
  result._text.reserve(source.size());
  std::vector<glm::vec4> open;
  std::size_t spanStart = 0;

  // Closes the span of the colour in force before a tag changes it.
  const auto flush = [&] {
    if (!open.empty() && result._text.size() > spanStart) {
      result._spans.push_back({spanStart, result._text.size(), open.back()});
    }
    // Moves on even when no span was stored, so uncoloured text before a tag never falls into the
    // next span.
    spanStart = result._text.size();
  };

  std::size_t offset = 0;
  while (offset < source.size()) {
    if (readTags && source[offset] == '<') {
      const std::string_view rest = source.substr(offset);
      if (rest.starts_with(kClose) && !open.empty()) {
        flush();
        open.pop_back();
        offset += kClose.size();
        continue;
      }
      if (rest.starts_with(kOpen)) {
        const std::size_t end = rest.find('>');
        if (end != std::string_view::npos) {
          if (auto color = ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
            flush();
            open.push_back(*color);
            offset += end + 1;
            continue;
          }
        }
      }
    }
    char32_t c = utf8::Next(source, offset);
    if (c == '\t') c = ' ';
    utf8::Append(result._text, c);
  }
  // Closes a colour still open at the end of the source.
  flush();
  return result;
}

std::optional<glm::vec4> RichText::ColorAt(std::size_t offset) const {
  // Finds the first span ending after the offset, which relies on spans being sorted and disjoint;
  // ends are exclusive.
  const auto it = std::upper_bound(_spans.begin(), _spans.end(), offset,
                                   [](std::size_t value, const ColorSpan& span) { return value < span.end; });
  if (it == _spans.end() || offset < it->begin) return std::nullopt;
  return it->color;
}

}  // namespace engine
