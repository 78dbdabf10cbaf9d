#pragma once

// The wrapped libraries' handles, for the text folder's own sources only.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <cstdint>
#include <memory>

namespace engine {

struct FontLibraryHandles {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::uint32_t lastFaceId = 0;  // glyph caches tell faces apart by their ids
  ~FontLibraryHandles();
};

struct FontFaceHandles {
  std::shared_ptr<FontLibraryHandles> library;
  std::shared_ptr<const void> bytes;  // FreeType and HarfBuzz read the font file in place
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int pixelSize = 0;  // what FT_Set_Pixel_Sizes was last called with
  ~FontFaceHandles();
};

}  // namespace engine
