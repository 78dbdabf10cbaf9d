/*
 * Owns the native handles of one face and turns its vertical metrics from font units into em.
 */
#include "engine/text/font_face.hpp"

#include "engine/text/detail/font_handles.hpp"

namespace engine {

// The members are released after this body, so the library and the font bytes are still alive
// while the font and face are closed.
FontFaceHandles::~FontFaceHandles() {
  if (font) hb_font_destroy(font);
  if (face) FT_Done_Face(face);
}

FontFace::FontFace(std::unique_ptr<FontFaceHandles> handles, std::uint32_t id, std::string family, std::string style)
    : _handles(std::move(handles)), _id(id), _family(std::move(family)), _style(std::move(style)) {
  const FT_Face face = _handles->face;
  const float unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
  _metrics.ascender = static_cast<float>(face->ascender) / unitsPerEm;
  _metrics.descender = static_cast<float>(face->descender) / unitsPerEm;
  // The descender is negative: height 2500, ascender 1900 and descender -500 leave 100 units,
  // about 0.049 em at 2048 units.
  _metrics.lineGap = static_cast<float>(face->height - face->ascender + face->descender) / unitsPerEm;
  if (_metrics.lineGap < 0) _metrics.lineGap = 0;
}

FontFace::~FontFace() = default;

bool FontFace::HasCharacter(char32_t codepoint) const { return FT_Get_Char_Index(_handles->face, codepoint) != 0; }

}  // namespace engine
