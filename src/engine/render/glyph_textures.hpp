#pragma once

#include <memory>
#include <vector>

namespace engine {

class GlyphAtlas;
class Renderer;
class Texture;

/// The glyph atlas's pages on the graphics card, brought up to date when drawing asks for them.
class GlyphTextures {
 public:
  GlyphTextures(Renderer& renderer, GlyphAtlas& atlas);
  ~GlyphTextures();

  GlyphAtlas& Atlas() const { return _atlas; }
  /// The texture of a page, with every glyph drawn into the atlas so far; null for a page that does not exist.
  const Texture* Page(int index);

 private:
  Renderer& _renderer;
  GlyphAtlas& _atlas;
  unsigned long long _generation = 0;
  std::vector<std::unique_ptr<Texture>> _pages;
};

}  // namespace engine
