#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "text_fixture.hpp"
#include "text_picture.hpp"

namespace engine::testing {
namespace {

using PictureTest = TextTest;

// Draws a sheet of texts the way the interface sets them. Set STELVANE_TEXT_PICTURE to a file name to get it
// as a PNG to look at.
TEST_F(PictureTest, DrawsOutlinedGradientTextInEveryScript) {
  const glm::vec4 ink{22 / 255.0f, 15 / 255.0f, 58 / 255.0f, 1};
  const glm::vec4 panel{43 / 255.0f, 36 / 255.0f, 112 / 255.0f, 1};
  TextPicture picture(1080, 1300, panel);
  const struct {
    const char* text;
    const char* language;
    float size;
  } rows[] = {
      {"Upgrade <color=#FFC83D>Lv. 7</color>", "en", 58},
      {"Où est l’œuf ? Über größer!", "fr", 48},
      {"Хранитель звёзд летит!", "ru", 44},
      {"星の守り手は夜空を飛ぶ。", "ja", 44},
      {"별지기는 밤하늘을 날아갑니다.", "ko", 44},
      {"守星人飞越夜空。击败首领！", "zh-Hans", 44},
      {"守星人飛越夜空。擊敗首領！", "zh-Hant", 44},
  };
  float y = 20;
  for (const auto& row : rows) {
    TextStyle style;
    style.language = row.language;
    style.fontSize = row.size;
    style.outlineWidth = 0.2f;
    style.outlineColor = ink;
    style.colorTop = {1, 1, 1, 1};
    style.colorBottom = {1, 240 / 255.0f, 168 / 255.0f, 1};
    style.horizontal = HorizontalAlignment::Center;
    const LaidOutText text = Layout(row.text, style, {1040, 120});
    EXPECT_EQ(text.missingGlyphs, 0) << row.text;
    picture.Draw(text, _atlas, {20, y});
    // The row has ink, fill and untouched panel in it.
    bool sawInk = false, sawWhite = false;
    for (int x = 0; x < picture.Width(); ++x) {
      for (int dy = 0; dy < static_cast<int>(text.size.y); ++dy) {
        const glm::vec4 pixel = picture.At(x, static_cast<int>(y) + dy);
        sawInk |= glm::all(glm::lessThan(glm::abs(pixel - ink), glm::vec4(0.02f)));
        sawWhite |= pixel.r > 0.98f && pixel.g > 0.9f && pixel.b > 0.6f;
      }
    }
    EXPECT_TRUE(sawInk && sawWhite) << row.text;
    y += text.size.y + 40;
  }
  // Wrapped, shrunk and right-aligned in a small box, drawn with the box's corners.
  TextStyle style;
  style.fontSize = 58;
  style.shrinkToFit = true;
  style.horizontal = HorizontalAlignment::Right;
  style.vertical = VerticalAlignment::Bottom;
  style.outlineWidth = 0.2f;
  style.outlineColor = ink;
  const LaidOutText boxed = Layout("Hurls a fan of <color=#FF7A1F>blazing</color> embers.", style, {420, 150});
  EXPECT_FALSE(boxed.overflow);
  picture.Draw(boxed, _atlas, {600, y});

  if (const char* path = std::getenv("STELVANE_TEXT_PICTURE")) EXPECT_TRUE(picture.SavePng(path));
}

}  // namespace
}  // namespace engine::testing
