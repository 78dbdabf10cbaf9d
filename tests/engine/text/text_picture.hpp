#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.hpp"
#include "engine/text/laid_out_text.hpp"

namespace engine::testing {

/// A laid-out text drawn the way the renderer will: each quad's atlas coverage tinted by its colours and blended
/// over the picture, in quad order. Nearest sampling; good enough to look at and to test colours in.
class TextPicture {
 public:
  TextPicture(int width, int height, glm::vec4 background);

  void Draw(const LaidOutText& text, const GlyphAtlas& atlas, glm::vec2 at);
  glm::vec4 At(int x, int y) const;
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// False when the file could not be written.
  bool SavePng(const std::string& path) const;

 private:
  int _width;
  int _height;
  std::vector<glm::vec4> _pixels;
};

}  // namespace engine::testing
