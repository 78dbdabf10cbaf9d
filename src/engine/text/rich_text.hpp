#pragma once

#include <glm/vec4.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its colour tags taken out. `<color=#RRGGBB>` or `<color=#RRGGBBAA>` colours what follows up to its
/// `</color>` (or the end); tags nest. Anything else in angle brackets, a malformed colour and a closing tag with
/// nothing open stay in the text as written. The text also comes out as valid UTF-8, with tabs as spaces.
class RichText {
 public:
  struct ColorSpan {
    std::size_t begin = 0;  // byte offsets into `Text()`
    std::size_t end = 0;
    glm::vec4 color{1, 1, 1, 1};
  };

  static RichText Parse(std::string_view source, bool readTags = true);

  const std::string& Text() const { return _text; }
  /// In order and without overlap; a nested colour splits its parent's span.
  const std::vector<ColorSpan>& Spans() const { return _spans; }
  /// The tag colour at a byte of the text, if any.
  std::optional<glm::vec4> ColorAt(std::size_t offset) const;

  /// Reads `#RRGGBB` or `#RRGGBBAA`.
  static std::optional<glm::vec4> ParseColor(std::string_view hex);

 private:
  std::string _text;
  std::vector<ColorSpan> _spans;
};

}  // namespace engine
