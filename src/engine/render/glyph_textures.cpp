/*
 * Copies atlas pages to textures on demand: Page drops its textures when the atlas's generation
 * changes, makes the one asked for if needed, and uploads what is marked dirty. The returned
 * pointer is borrowed and lasts until a new generation is noticed or this object ends.
 */
#include "engine/render/glyph_textures.hpp"

#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace engine {

GlyphTextures::GlyphTextures(Renderer& renderer, GlyphAtlas& atlas) : _renderer(renderer), _atlas(atlas) {}

// Stands here because deleting the textures needs the full Texture type, which the header only
// declares.
GlyphTextures::~GlyphTextures() = default;

const Texture* GlyphTextures::Page(int index) {
  if (_generation != _atlas.Generation()) {
    _pages.clear();  // the atlas started over
    _generation = _atlas.Generation();
  }
  if (index < 0 || index >= _atlas.PageCount()) return nullptr;
  if (static_cast<int>(_pages.size()) <= index) _pages.resize(index + 1);
  const AtlasPage& page = _atlas.Page(index);
  auto& texture = _pages[index];
  const bool fresh = !texture;
  if (fresh) {
    texture = std::make_unique<Texture>(page.format == AtlasFormat::Rgba8
                                            ? _renderer.CreateTexture(Bitmap(page.width, page.height))
                                            : _renderer.CreateAlphaTexture({page.width, page.height}));
  }
  if (page.dirty || fresh) {
    // A new texture holds nothing of the page yet, so it takes all of it, not just the latest
    // changes.
    const RectI area = fresh ? RectI{0, 0, page.width, page.height}
                             : RectI{page.dirtyRect.x, page.dirtyRect.y, page.dirtyRect.z, page.dirtyRect.w};
    if (area.width > 0 && area.height > 0) {
      const int bytes = page.BytesPerPixel();
      // For an area at (10, 2) on a page 256 wide with 4 bytes a pixel: (2 * 256 + 10) * 4 = 2088.
      const std::size_t start = (static_cast<std::size_t>(area.y) * page.width + area.x) * bytes;
      const std::span<const std::uint8_t> rows(page.pixels.data() + start, page.pixels.size() - start);
      if (page.format == AtlasFormat::Rgba8)
        texture->UpdateRgba(area, rows, page.width * bytes);
      else
        texture->UpdateAlpha(area, rows, page.width * bytes);
    }
    _atlas.ClearDirty(index);
  }
  return texture.get();
}

}  // namespace engine
