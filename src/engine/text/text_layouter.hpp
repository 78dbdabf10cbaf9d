#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string_view>

#include "engine/text/font_stack.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/laid_out_text.hpp"
#include "engine/text/text_style.hpp"

namespace engine {

/// Sets a text in a box: colour tags, fallback faces, shaping, line breaking by the rules of the text's language
/// (Korean only at spaces), wrapping, alignment and shrinking to fit; draws the glyphs it needs into the atlas.
/// Texts run left to right.
class TextLayouter {
 public:
  explicit TextLayouter(GlyphAtlas& atlas);
  ~TextLayouter();
  TextLayouter(const TextLayouter&) = delete;
  TextLayouter& operator=(const TextLayouter&) = delete;

  /// `box` is the width and height to set the text in, in pixels. A word wider than the box is broken between
  /// characters, and that counts as not fitting.
  LaidOutText Layout(std::string_view text, const FontStack& fonts, const TextStyle& style, glm::vec2 box);

 private:
  struct Work;
  GlyphAtlas& _atlas;
  std::unique_ptr<Work> _work;
};

}  // namespace engine
