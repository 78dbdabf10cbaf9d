/*
 * Gives each text test a working set-up: fonts read from the system, a fallback stack over them,
 * and an atlas and layouter built on the same library. SetUp loads the fonts and then fills the
 * stack; tests call Layout for the usual stack, or reach for the members to build stacks of their
 * own.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/text/font.hpp"
#include "engine/text/font_stack.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layouter.hpp"

namespace engine::testing {

// The game's three families as the system packages install them.
inline constexpr const char* kPrimaryPath = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";
inline constexpr const char* kCyrillicPath = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";
inline constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Opening at the end makes the read position the file's size. A file that cannot be opened gives
// an empty vector.
inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

/// Fonts, a fallback stack with the regional CJK faces, an atlas and a layouter.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _log.SetEnabled(false);
    _log.AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) _errors.emplace_back(line);
    });
    _primaryFont = Load(kPrimaryPath);
    _cyrillicFont = Load(kCyrillicPath);
    _cjkFont = Load(kCjkPath);
    // A fatal failure in SetUp also keeps the test body from running, so neither the lines below
    // nor the tests meet a null font.
    ASSERT_TRUE(_primaryFont && _cyrillicFont && _cjkFont) << "the font packages are not installed";
    _stack.SetPrimary(_primaryFont->Face(0));
    _stack.AddFallback(_cyrillicFont->Face(0));
    _stack.AddFallback(_cjkFont->FaceByFamily("Noto Sans CJK JP"));
    // Japanese is set in the primary face, which has kana and kanji.
    _stack.SetRegionalFace("ko", _cjkFont->FaceByFamily("Noto Sans CJK KR"));
    // These keys match the language tags that tests put in the style. The Chinese faces come from
    // the same collection as the Japanese fallback, so the family name picks the right one.
    _stack.SetRegionalFace("zh-Hans", _cjkFont->FaceByFamily("Noto Sans CJK SC"));
    _stack.SetRegionalFace("zh-Hant", _cjkFont->FaceByFamily("Noto Sans CJK TC"));
  }

  // Names the font by the part after the last slash, such as "Roboto-Black.ttf". Without a slash,
  // rfind gives npos, adding 1 wraps to 0, and the whole path is used.
  std::shared_ptr<Font> Load(const std::string& path) {
    return Font::FromBytes(_library, ReadFile(path), path.substr(path.rfind('/') + 1), _log);
  }

  LaidOutText Layout(std::string_view text, const TextStyle& style, glm::vec2 box) {
    return _layouter.Layout(text, _stack, style, box);
  }

  // Members are built in this order and destroyed in reverse. The atlas takes the library and the
  // layouter takes the atlas, so each must stay below what it is built from.
  Log _log;
  std::vector<std::string> _errors;
  FontLibrary _library;
  std::shared_ptr<Font> _primaryFont;
  std::shared_ptr<Font> _cyrillicFont;
  std::shared_ptr<Font> _cjkFont;
  FontStack _stack;
  GlyphAtlas _atlas{_library};
  TextLayouter _layouter{_atlas};
};

}  // namespace engine::testing
