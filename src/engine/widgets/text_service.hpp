#pragma once

#include "engine/text/font_stack.hpp"
#include "engine/text/laid_out_text.hpp"
#include "engine/text/text_layouter.hpp"
#include "engine/text/text_style.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GlyphAtlas;
class Texture;

/// What labels set their text with: font stacks by name, each possibly replaced for one language (a CJK
/// language gets its own regional faces first), the current language, the layouter and the textures of the
/// glyph atlas's pages.
class TextService {
 public:
  explicit TextService(GlyphAtlas& atlas) : _atlas(atlas), _layouter(atlas) {}
  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;

  /// The fonts a label named `font` uses in every language without its own.
  void SetFonts(std::string font, FontStack stack);
  /// The fonts a label named `font` uses while the language is `language`.
  void SetFonts(std::string font, std::string language, FontStack stack);
  /// The fonts for a label, or null when the name is unknown.
  const FontStack* Fonts(std::string_view font, std::string_view language) const;

  /// A language tag ("en", "ja", "zh-Hant"); labels set their text again when it changes.
  const std::string& Language() const { return _language; }
  void SetLanguage(std::string language) { _language = std::move(language); }

  LaidOutText Layout(std::string_view text, const FontStack& fonts, const TextStyle& style, glm::vec2 box) {
    return _layouter.Layout(text, fonts, style, box);
  }
  GlyphAtlas& Atlas() const { return _atlas; }

  /// The drawing side says which texture holds an atlas page; without it glyphs are drawn as plain quads.
  void SetPageTextures(std::function<const Texture*(int page)> pages) { _pages = std::move(pages); }
  const Texture* PageTexture(int page) const { return _pages ? _pages(page) : nullptr; }

 private:
  GlyphAtlas& _atlas;
  TextLayouter _layouter;
  std::string _language = "en";
  std::map<std::pair<std::string, std::string>, FontStack, std::less<>> _stacks;
  std::function<const Texture*(int)> _pages;
};

}  // namespace engine
