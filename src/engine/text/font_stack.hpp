#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/font_face.hpp"

namespace engine {

/// The faces a text is set in: a primary face, fallbacks tried in order for characters it lacks, and regional
/// faces for Han, kana and Hangul. The same Han character is drawn differently in Japanese, Korean, Simplified and
/// Traditional Chinese, so a text in a language with a regional face takes those characters from that face first;
/// in other languages the regional faces are a last resort.
class FontStack {
 public:
  FontStack() = default;
  explicit FontStack(std::shared_ptr<FontFace> primary) { SetPrimary(std::move(primary)); }

  void SetPrimary(std::shared_ptr<FontFace> face) { _primary = std::move(face); }
  void AddFallback(std::shared_ptr<FontFace> face) { _fallbacks.push_back(std::move(face)); }
  /// `language` is a language tag as given to the layout ("ko", "zh-Hans"); tags compare without regard to case.
  void SetRegionalFace(std::string language, std::shared_ptr<FontFace> face);

  const std::shared_ptr<FontFace>& Primary() const { return _primary; }
  /// The regional face of `language`, or null.
  FontFace* RegionalFace(std::string_view language) const;

  /// The face to draw `codepoint` with in a text of `language`: the first one that has it, or the primary face
  /// (which then draws its missing-glyph box) when none does. Null only when the stack is empty.
  FontFace* FaceFor(char32_t codepoint, std::string_view language) const;
  /// True when some face of the stack has `codepoint`.
  bool Covers(char32_t codepoint) const;

  /// Han, kana, Hangul, Bopomofo and the CJK punctuation and full-width forms.
  static bool IsRegionalCharacter(char32_t codepoint);

 private:
  std::shared_ptr<FontFace> _primary;
  std::vector<std::shared_ptr<FontFace>> _fallbacks;
  std::vector<std::pair<std::string, std::shared_ptr<FontFace>>> _regional;
};

}  // namespace engine
