#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

enum class GlyphLayer { Outline, Fill };

/// One glyph picture to draw: a rectangle of an atlas page.
struct TextQuad {
  glm::vec2 position{0, 0};  // top left, in pixels from the box's top left, y down
  glm::vec2 size{0, 0};
  int page = 0;
  glm::vec4 uv{0, 0, 0, 0};  // u0, v0 (top left), u1, v1 (bottom right)
  glm::vec4 colorTop{1, 1, 1, 1};
  glm::vec4 colorBottom{1, 1, 1, 1};
  GlyphLayer layer = GlyphLayer::Fill;
};

/// The result of a layout. Quads are in drawing order: every outline before every fill, so a neighbour's outline
/// never covers a fill.
struct LaidOutText {
  std::vector<TextQuad> quads;
  glm::vec2 size{0, 0};  // the extent of the lines: widest line without its trailing spaces, by the lines' height
  int lineCount = 0;
  float fontSize = 0;     // the size used, after shrinking to fit
  bool overflow = false;  // the text does not fit the box even at the size used
  int missingGlyphs = 0;  // characters that no face of the stack has
  /// The atlas generation the quads refer to; once the atlas is cleared they must be laid out again.
  unsigned long long atlasGeneration = 0;
};

}  // namespace engine
