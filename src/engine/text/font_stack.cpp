/*
 * Picks the face that draws each character. Regional characters try the face of the text's
 * language first; after that the search runs through the primary face, the fallbacks and all
 * regional faces, in the order they were added. Returned raw pointers stay owned by the stack's
 * shared pointers.
 */
#include "engine/text/font_stack.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Whole tags must match: "zh-hans" equals "zh-Hans", but "zh" does not. The size check comes first
// because `std::equal` reads as many characters of `b` as `a` has.
bool SameTag(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void FontStack::SetRegionalFace(std::string language, std::shared_ptr<FontFace> face) {
  for (auto& [tag, existing] : _regional) {
    if (SameTag(tag, language)) {
      // Replacing in place keeps one entry per tag and its position, which decides the order of
      // the last-resort search in `FaceFor`.
      existing = std::move(face);
      return;
    }
  }
  _regional.emplace_back(std::move(language), std::move(face));
}

FontFace* FontStack::RegionalFace(std::string_view language) const {
  for (const auto& [tag, face] : _regional) {
    if (SameTag(tag, language)) return face.get();
  }
  return nullptr;
}

// For example, U+4E2D falls in the range 0x3200 to 0x9FFF, while Latin letters match no range and
// skip the regional step.
bool FontStack::IsRegionalCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul Jamo
         (c >= 0x2E80 && c <= 0x2FDF) ||  // CJK radicals
         (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
         (c >= 0x3100 && c <= 0x31FF) ||  // Bopomofo, Hangul compatibility Jamo, katakana extensions
         (c >= 0x3200 && c <= 0x9FFF) ||  // enclosed CJK, compatibility, extension A, unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // Hangul Jamo extended A
         (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables, Jamo extended B
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // half-width and full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographic planes
}

FontFace* FontStack::FaceFor(char32_t codepoint, std::string_view language) const {
  if (IsRegionalCharacter(codepoint)) {
    FontFace* regional = RegionalFace(language);
    if (regional && regional->HasCharacter(codepoint)) return regional;
  }
  if (_primary && _primary->HasCharacter(codepoint)) return _primary.get();
  for (const auto& face : _fallbacks) {
    if (face && face->HasCharacter(codepoint)) return face.get();
  }
  // Here the language no longer counts: a Han character in an "en" text that neither the primary
  // face nor a fallback has comes from the first regional face with it.
  for (const auto& [tag, face] : _regional) {
    if (face && face->HasCharacter(codepoint)) return face.get();
  }
  // No face has the character, so any face will do to draw the missing-glyph box; null entries are
  // skipped.
  if (_primary) return _primary.get();
  for (const auto& face : _fallbacks) {
    if (face) return face.get();
  }
  for (const auto& [tag, face] : _regional) {
    if (face) return face.get();
  }
  return nullptr;
}

bool FontStack::Covers(char32_t codepoint) const {
  const auto has = [codepoint](const std::shared_ptr<FontFace>& face) { return face && face->HasCharacter(codepoint); };
  return has(_primary) || std::any_of(_fallbacks.begin(), _fallbacks.end(), has) ||
         std::any_of(_regional.begin(), _regional.end(), [&](const auto& entry) { return has(entry.second); });
}

}  // namespace engine
