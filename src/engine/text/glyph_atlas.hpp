#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/font_face.hpp"
#include "engine/text/font_library.hpp"

namespace engine {

/// Alpha8 keeps one byte of coverage a pixel; Rgba8 stores white with the coverage as alpha, ready to be tinted.
enum class AtlasFormat { Alpha8, Rgba8 };

/// A picture of one glyph in the atlas.
struct AtlasGlyph {
  int page = -1;             // -1 for a glyph without pixels, such as a space
  glm::ivec2 bearing{0, 0};  // from the pen on the baseline to the picture's top left, y down
  glm::ivec2 size{0, 0};     // in pixels
  glm::vec4 uv{0, 0, 0, 0};  // u0, v0, u1, v1
};

/// One texture's worth of glyph pictures. The renderer uploads a page while it is dirty, then clears the flag.
struct AtlasPage {
  int width = 0;
  int height = 0;
  AtlasFormat format = AtlasFormat::Rgba8;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, `BytesPerPixel()` each
  bool dirty = false;
  glm::ivec4 dirtyRect{0, 0, 0, 0};  // x, y, width, height of what changed since the flag was last cleared

  int BytesPerPixel() const { return format == AtlasFormat::Rgba8 ? 4 : 1; }
};

/// Rasterized glyphs, fill and outline, cached by face, glyph, pixel size and outline width and packed into
/// pages in rows. A glyph is drawn once, the first time a layout asks for it.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(FontLibrary& library, AtlasFormat format = AtlasFormat::Rgba8, int pageSize = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The picture of `glyph` (an index into the face, not a character) at `pixelSize`; with `outlineRadius` (in
  /// 1/64 pixel) above 0, the glyph grown by that much, to draw beneath the fill as its outline.
  const AtlasGlyph& Glyph(FontFace& face, std::uint32_t glyph, int pixelSize, int outlineRadius = 0);

  int PageCount() const { return static_cast<int>(_pages.size()); }
  const AtlasPage& Page(int index) const { return _pages.at(index).page; }
  void ClearDirty(int index);
  AtlasFormat Format() const { return _format; }
  std::size_t GlyphCount() const { return _glyphs.size(); }

  /// Forgets every glyph and page. Quads laid out before refer to pages that are gone; `Generation` tells.
  void Clear();
  unsigned long long Generation() const { return _generation; }

 private:
  struct Key {
    std::uint32_t face;
    std::uint32_t glyph;
    int pixelSize;
    int outlineRadius;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Shelf {
    int y;
    int height;
    int x;
  };
  struct PageSpace {
    AtlasPage page;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
  };
  struct Bitmap;

  AtlasGlyph Place(const Bitmap& bitmap);
  bool TryPlace(PageSpace& space, int width, int height, glm::ivec2& at);
  PageSpace& AddPage(int width, int height);

  std::shared_ptr<FontLibraryHandles> _library;
  AtlasFormat _format;
  int _pageSize;
  std::vector<PageSpace> _pages;
  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
  unsigned long long _generation = 1;
};

}  // namespace engine
