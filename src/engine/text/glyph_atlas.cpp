/*
 * Rasterizes glyphs on first request and packs them into texture pages, remembering where each one
 * went. `Glyph` looks up the cache, renders through FreeType on a miss and passes the picture to
 * `Place`, which finds room on a shelf of an existing page or adds a page. Each page gathers the
 * area changed since `ClearDirty`. `Clear` drops pages and cache together and raises the
 * generation.
 */
#include "engine/text/glyph_atlas.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <glm/common.hpp>

#include "engine/text/detail/font_handles.hpp"

#include FT_GLYPH_H

namespace engine {

namespace {

constexpr int kPadding = 1;  // clear pixels around each picture, so filtering never reads a neighbour

}  // namespace

// A borrowed view of FreeType's pixels, valid only until the glyph is freed or its slot is reused,
// so `Place` copies them at once.
struct GlyphAtlas::Bitmap {
  int width = 0;
  int height = 0;
  int pitch = 0;
  const unsigned char* rows = nullptr;
  int left = 0;
  int top = 0;
};

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::size_t hash = key.face;
  hash = hash * 1000003u ^ key.glyph;
  hash = hash * 1000003u ^ static_cast<std::size_t>(key.pixelSize);
  hash = hash * 1000003u ^ static_cast<std::size_t>(key.outlineRadius);
  return hash;
}

GlyphAtlas::GlyphAtlas(FontLibrary& library, AtlasFormat format, int pageSize)
    : _library(library.Handles()), _format(format), _pageSize(std::max(pageSize, 64)) {}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::Glyph(FontFace& face, std::uint32_t glyph, int pixelSize, int outlineRadius) {
  // Clamping before the key is built lets sizes 0 and 1 share one entry.
  pixelSize = std::max(pixelSize, 1);
  outlineRadius = std::max(outlineRadius, 0);
  const Key key{face.Id(), glyph, pixelSize, outlineRadius};
  if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

  // If loading or rendering fails, this default result is cached all the same, so the glyph is not
  // tried again until `Clear`.
  AtlasGlyph result;
  FontFaceHandles& handles = face.Handles();
  // The size is state of the FreeType face, shared by all its users. Code that sets it elsewhere
  // must update `pixelSize` too, or this check would skip a needed change.
  if (handles.pixelSize != pixelSize) {
    FT_Set_Pixel_Sizes(handles.face, 0, static_cast<FT_UInt>(pixelSize));
    handles.pixelSize = pixelSize;
  }
  // Unhinted, so the pictures match the unscaled advances the layout works with.
  if (FT_Load_Glyph(handles.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    FT_GlyphSlot slot = handles.face->glyph;
    if (outlineRadius > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Glyph stroked = nullptr;
      if (FT_Get_Glyph(slot, &stroked) == 0) {
        // The stroker takes the radius in 26.6 fixed point, so 64 means one pixel.
        FT_Stroker_Set(_library->stroker, outlineRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border alone is the glyph grown by the radius, holes shrunk: the shape to draw beneath.
        if (FT_Glyph_StrokeBorder(&stroked, _library->stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
          const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
          const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
          result = Place({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, bitmap.buffer,
                          bitmapGlyph->left, bitmapGlyph->top});
        }
        // Both conversions free their input and put the new glyph in `stroked`, so one release
        // suffices, also after a failure. It must follow `Place`, which reads the bitmap.
        FT_Done_Glyph(stroked);
      }
    } else if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      result = Place({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, bitmap.buffer,
                      slot->bitmap_left, slot->bitmap_top});
    }
  }
  return _glyphs.emplace(key, result).first->second;
}

AtlasGlyph GlyphAtlas::Place(const Bitmap& bitmap) {
  AtlasGlyph glyph;
  // FreeType measures `top` upwards from the baseline, while here y grows downwards: a top of 12
  // gives -12.
  glyph.bearing = {bitmap.left, -bitmap.top};
  glyph.size = {bitmap.width, bitmap.height};
  // A blank glyph such as a space takes no room in a page.
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.rows == nullptr) return glyph;

  const int width = bitmap.width + 2 * kPadding;
  const int height = bitmap.height + 2 * kPadding;
  glm::ivec2 at{0, 0};
  PageSpace* space = nullptr;
  for (auto& candidate : _pages) {
    if (TryPlace(candidate, width, height, at)) {
      space = &candidate;
      break;
    }
  }
  if (space == nullptr) {
    // A glyph larger than a page gets a page of its own size.
    space = &AddPage(std::max(_pageSize, width), std::max(_pageSize, height));
    // This succeeds at (0, 0), since the new page has no shelves and is at least as large as the
    // cell.
    TryPlace(*space, width, height, at);
  }

  AtlasPage& page = space->page;
  const int bytes = page.BytesPerPixel();
  const glm::ivec2 origin = at + glm::ivec2(kPadding);
  for (int y = 0; y < bitmap.height; ++y) {
    // A negative pitch means rows are stored bottom up: with height 3 and pitch -8, row 0 is read
    // at byte 16.
    const unsigned char* source =
        bitmap.pitch >= 0 ? bitmap.rows + y * bitmap.pitch : bitmap.rows + (bitmap.height - 1 - y) * -bitmap.pitch;
    std::uint8_t* target =
        page.pixels.data() + (static_cast<std::size_t>(origin.y + y) * page.width + origin.x) * bytes;
    if (bytes == 1) {
      std::memcpy(target, source, static_cast<std::size_t>(bitmap.width));
    } else {
      // Only alpha is written; `AddPage` has already made the colour white.
      for (int x = 0; x < bitmap.width; ++x) target[x * 4 + 3] = source[x];
    }
  }
  if (page.dirty) {
    // Grows the rectangle to enclose the old area and the new cell, padding included: {0, 0, 12,
    // 14} and a 10 by 14 cell at (12, 0) give {0, 0, 22, 14}.
    const glm::ivec2 low = glm::min(glm::ivec2(page.dirtyRect.x, page.dirtyRect.y), at);
    const glm::ivec2 high =
        glm::max(glm::ivec2(page.dirtyRect.x + page.dirtyRect.z, page.dirtyRect.y + page.dirtyRect.w),
                 at + glm::ivec2(width, height));
    page.dirtyRect = {low.x, low.y, high.x - low.x, high.y - low.y};
  } else {
    page.dirty = true;
    page.dirtyRect = {at.x, at.y, width, height};
  }

  glyph.page = static_cast<int>(space - _pages.data());
  const glm::vec2 scale(1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height));
  // Left, top, right and bottom of the picture without its padding, as fractions of the page.
  glyph.uv = {static_cast<float>(origin.x) * scale.x, static_cast<float>(origin.y) * scale.y,
              static_cast<float>(origin.x + bitmap.width) * scale.x,
              static_cast<float>(origin.y + bitmap.height) * scale.y};
  return glyph;
}

bool GlyphAtlas::TryPlace(PageSpace& space, int width, int height, glm::ivec2& at) {
  AtlasPage& page = space.page;
  if (width > page.width || height > page.height) return false;
  // A shelf takes glyphs up to its height and not much lower, so short glyphs do not waste tall rows.
  for (Shelf& shelf : space.shelves) {
    // A shelf of height 20 takes cells from 14 to 20 high; 13 fails, as 130 is below 140.
    if (height <= shelf.height && height * 10 >= shelf.height * 7 && shelf.x + width <= page.width) {
      at = {shelf.x, shelf.y};
      shelf.x += width;
      return true;
    }
  }
  if (space.nextShelfY + height > page.height) {
    // No room for a new shelf: any shelf that is tall enough will do.
    for (Shelf& shelf : space.shelves) {
      if (height <= shelf.height && shelf.x + width <= page.width) {
        at = {shelf.x, shelf.y};
        shelf.x += width;
        return true;
      }
    }
    return false;
  }
  // The first cell fixes the height of the shelf for good, and the next cell on it starts at x =
  // `width`.
  space.shelves.push_back({space.nextShelfY, height, width});
  at = {0, space.nextShelfY};
  space.nextShelfY += height;
  return true;
}

GlyphAtlas::PageSpace& GlyphAtlas::AddPage(int width, int height) {
  // The reference holds only until `_pages` next changes.
  PageSpace& space = _pages.emplace_back();
  space.page.width = width;
  space.page.height = height;
  space.page.format = _format;
  const int bytes = space.page.BytesPerPixel();
  space.page.pixels.assign(static_cast<std::size_t>(width) * height * bytes, 0);
  if (bytes == 4) {
    // White everywhere, so only the alpha carries the glyph and filtering at the edges keeps the tint.
    for (std::size_t i = 0; i < space.page.pixels.size(); i += 4) {
      space.page.pixels[i] = space.page.pixels[i + 1] = space.page.pixels[i + 2] = 255;
    }
  }
  return space;
}

// Call this once the changed area has been taken over; the next `Place` then starts a fresh
// rectangle.
void GlyphAtlas::ClearDirty(int index) {
  AtlasPage& page = _pages.at(index).page;
  page.dirty = false;
  page.dirtyRect = {0, 0, 0, 0};
}

// Cached glyphs refer to pages by index, so both must go together. Copies held elsewhere become
// stale, which the generation reveals.
void GlyphAtlas::Clear() {
  _pages.clear();
  _glyphs.clear();
  ++_generation;
}

}  // namespace engine
