/*
 * Loads font files from memory and hands out their faces. Loading opens each face briefly to
 * record its family name, and `Face` later builds the lasting FreeType and HarfBuzz handles on
 * demand and caches them by index. Both libraries read the caller's bytes in place, so the owner
 * pointer travels from the font into each face's handles.
 */
#include "engine/text/font.hpp"

#include "engine/text/detail/font_handles.hpp"

namespace engine {

namespace {

// FreeType does not copy `bytes`, so they must outlive the returned face. The caller releases it
// with `FT_Done_Face`.
FT_Face OpenFace(FT_Library library, std::span<const std::uint8_t> bytes, FT_Long index) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), index, &face) != 0) return nullptr;
  return face;
}

}  // namespace

Font::Font(std::shared_ptr<FontLibraryHandles> library, std::shared_ptr<const void> owner,
           std::span<const std::uint8_t> bytes, std::string name, Log& log)
    : _library(std::move(library)), _owner(std::move(owner)), _bytes(bytes), _name(std::move(name)), _log(log) {}

std::shared_ptr<Font> Font::FromBytes(FontLibrary& library, std::vector<std::uint8_t> bytes, std::string name,
                                      Log& log) {
  auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // The view is taken before `owner` is moved away. It stays valid because moving the shared
  // pointer leaves the vector where it is.
  const std::span<const std::uint8_t> view(*owner);
  return FromMemory(library, std::move(owner), view, std::move(name), log);
}

std::shared_ptr<Font> Font::FromMemory(FontLibrary& library, std::shared_ptr<const void> owner,
                                       std::span<const std::uint8_t> bytes, std::string name, Log& log) {
  const FT_Library ft = library.Handles()->library;
  FT_Face probe = bytes.empty() ? nullptr : OpenFace(ft, bytes, 0);
  if (probe == nullptr) {
    log.Error("Font {} is not a font that can be read ({} bytes)", name, bytes.size());
    return nullptr;
  }
  const FT_Long count = probe->num_faces;
  FT_Done_Face(probe);

  // The constructor is private, so `std::make_shared` cannot reach it.
  std::shared_ptr<Font> font(new Font(library.Handles(), std::move(owner), bytes, std::move(name), log));
  for (FT_Long i = 0; i < count; ++i) {
    FT_Face face = OpenFace(ft, bytes, i);
    // A face that fails to open still gets an empty name, so positions in `_families` keep
    // matching the face indices in the file.
    font->_families.emplace_back(face && face->family_name ? face->family_name : "");
    if (face) FT_Done_Face(face);
  }
  font->_faces.resize(font->_families.size());
  return font;
}

std::shared_ptr<FontFace> Font::Face(int index) {
  if (index < 0 || index >= FaceCount()) {
    _log.Error("Font {} has no face {} (it has {})", _name, index, FaceCount());
    return nullptr;
  }
  if (_faces[index]) return _faces[index];

  // On an early return the destructor of the handles frees whatever was opened. A failure is not
  // cached, so the next call tries again.
  auto handles = std::make_unique<FontFaceHandles>();
  handles->library = _library;
  handles->bytes = _owner;
  handles->face = OpenFace(handles->library->library, _bytes, index);
  if (handles->face == nullptr || !FT_IS_SCALABLE(handles->face)) {
    _log.Error("Face {} of font {} does not load as a scalable face", index, _name);
    return nullptr;
  }
  // HarfBuzz reads the same bytes; positions come out in font units and are scaled per layout, which keeps one
  // shaping result valid for every size that shrinking to fit tries.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(_bytes.data()), static_cast<unsigned>(_bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  // The HarfBuzz face holds its own reference to the blob, and the font one to the face, so the
  // local references can be dropped.
  hb_blob_destroy(blob);
  handles->font = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  const int upem = static_cast<int>(handles->face->units_per_EM);
  // With the scale equal to the em, an advance of 500 in a 1000-unit font comes out as 500, which
  // is 10 pixels at size 20.
  hb_font_set_scale(handles->font, upem, upem);

  const std::string style = handles->face->style_name ? handles->face->style_name : "";
  // The counter sits in the shared library handles, so ids stay unique across fonts; the first is
  // 1.
  _faces[index] = std::make_shared<FontFace>(std::move(handles), ++_library->lastFaceId, _families[index], style);
  return _faces[index];
}

std::shared_ptr<FontFace> Font::FaceByFamily(std::string_view family) {
  for (int i = 0; i < FaceCount(); ++i) {
    if (_families[i] == family) return Face(i);
  }
  return nullptr;
}

}  // namespace engine
