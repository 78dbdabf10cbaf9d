#pragma once

#include <glm/vec4.hpp>

#include <string>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// How a text is set. Sizes are in pixels of the box it is laid out in; glyphs are rasterized at whole pixel sizes.
struct TextStyle {
  float fontSize = 36;
  /// Language tag of the text ("en", "ko", "zh-Hant"): chooses regional faces, shaping rules and line breaking.
  std::string language = "en";
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  /// Multiplies the face's own distance between baselines.
  float lineSpacing = 1;
  /// Breaks lines to the box width; without it lines end only at line breaks in the text.
  bool wrap = true;
  /// Sets the text at the largest whole size from `minFontSize` up to `fontSize` at which it fits the box.
  bool shrinkToFit = false;
  float minFontSize = 28;
  /// The fill runs from `colorTop` at the top of each line to `colorBottom` at its bottom; colour tags override it.
  glm::vec4 colorTop{1, 1, 1, 1};
  glm::vec4 colorBottom{1, 1, 1, 1};
  /// Width of the outline stroke in em, centred on the glyph's edge, so half of it shows around the fill. 0: none.
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};
  /// Reads `<color=#RRGGBB>` and `<color=#RRGGBBAA>` ... `</color>`; other tags stay text.
  bool richText = true;
};

}  // namespace engine
