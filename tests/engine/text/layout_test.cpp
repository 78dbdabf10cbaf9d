/*
 * Lays out short texts and checks the resulting quads, line count, size and overflow flag, often
 * by comparing one layout with another. Several tests first lay a text out in a roomy box to learn
 * its size, then derive a tighter box from it, so the expectations need no font widths written
 * down. The fixture builds a new font stack, atlas and layouter for each test. Checks by index
 * rely on quads following the text's order within a layer, and checks by count rely on spaces and
 * line breaks leaving no quad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "text_fixture.hpp"

namespace engine::testing {
namespace {

using LayoutTest = TextTest;

// Keeps the quads of one layer in their original order, so index i is still the i-th visible
// glyph. An outlined text holds two quads a glyph, and counting or indexing them unfiltered would
// mix the layers.
std::vector<TextQuad> Layer(const LaidOutText& text, GlyphLayer layer) {
  std::vector<TextQuad> quads;
  std::copy_if(text.quads.begin(), text.quads.end(), std::back_inserter(quads),
               [layer](const TextQuad& quad) { return quad.layer == layer; });
  return quads;
}

struct Sample {
  const char* language;
  const char* tag;
  const char* sentence;
};

// The order matters: the test below picks the Korean sentence as entry 6 and the Russian one as
// entry 7, so new rows belong at the end.
const Sample kSamples[] = {
    {"English", "en", "The star-keeper flies on through the night sky!"},
    {"French", "fr", "Où est l’œuf ? Ça va, le gardien des étoiles vole «vite»."},
    {"German", "de", "Über den Wolken fliegt die Hüterin – größer, schöner, weiß."},
    {"Spanish", "es", "¡El guardián vuela sobre la noche! ¿Mañana, señor?"},
    {"Portuguese", "pt", "O guardião das estrelas voa: ação, coração, avô."},
    {"Japanese", "ja", "星の守り手は夜空を飛ぶ。「ボス」を倒そう！ＨＰ１０"},
    {"Korean", "ko", "별지기는 밤하늘을 날아갑니다. 보스를 물리치세요!"},
    {"Russian", "ru", "Хранитель звёзд летит над ночным небом. Вперёд, ёж!"},
    {"Chinese", "zh-Hans", "守星人飞越夜空。击败首领，获得奖励！"},
    {"ChineseTraditional", "zh-Hant", "守星人飛越夜空。擊敗首領，獲得獎勵！"},
};

// A fallback that works leaves no character without a glyph. The second half proves that the
// counter can rise at all, since a count stuck at zero would pass the loop.
TEST_F(LayoutTest, EveryLanguageLaysOutWithNoMissingGlyph) {
  for (const Sample& sample : kSamples) {
    TextStyle style;
    style.language = sample.tag;
    style.fontSize = 38;
    const LaidOutText text = Layout(sample.sentence, style, {880, 400});
    EXPECT_EQ(text.missingGlyphs, 0) << sample.language;
    EXPECT_FALSE(text.overflow) << sample.language;
    // An empty layout would also have no missing glyphs and no overflow, so the quad count shows
    // that something was really set.
    EXPECT_GT(text.quads.size(), 10u) << sample.language;
  }
  // The same layout with only the primary face really does miss the Cyrillic and Hangul characters.
  FontStack primaryOnly(_stack.Primary());
  // The Korean sentence has 21 syllables and the Russian one far more than ten letters, so the
  // limit of 10 leaves room for characters the primary face may have.
  EXPECT_GT(_layouter.Layout(kSamples[6].sentence, primaryOnly, {}, {880, 400}).missingGlyphs, 10);
  EXPECT_GT(_layouter.Layout(kSamples[7].sentence, primaryOnly, {}, {880, 400}).missingGlyphs, 10);
}

TEST_F(LayoutTest, WrapsAtSpacesToTheBoxWidth) {
  TextStyle style;
  style.fontSize = 40;
  const LaidOutText one = Layout("Hurls a fan of blazing embers.", style, {2000, 400});
  EXPECT_EQ(one.lineCount, 1);
  // At 60% of its width the text cannot stay on one line, yet two such lines offer 120%, enough
  // for it if the break at a space falls well.
  const float box = one.size.x * 0.6f;
  const LaidOutText wrapped = Layout("Hurls a fan of blazing embers.", style, {box, 400});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.size.x, box);
  EXPECT_FALSE(wrapped.overflow);
  // The size measures the line while a quad covers a glyph's picture, which may reach a little
  // past it, hence the 4 pixels of slack.
  for (const TextQuad& quad : wrapped.quads) EXPECT_LE(quad.position.x + quad.size.x, box + 4);
  // Two lines should be about twice as high as one; 1.8 leaves room for rounding.
  EXPECT_GT(wrapped.size.y, one.size.y * 1.8f);
  // Without wrapping the line stays whole and overflows.
  style.wrap = false;
  const LaidOutText unwrapped = Layout("Hurls a fan of blazing embers.", style, {box, 400});
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_TRUE(unwrapped.overflow);
}

TEST_F(LayoutTest, LineBreaksInTheTextStartNewLines) {
  TextStyle style;
  // A carriage return followed by a line feed is one break: counted as two, the second text would
  // have four lines. A lone carriage return and the Unicode line separator U+2028 break as well.
  for (const char* text : {"one\ntwo\nthree", "one\r\ntwo\rthree", "one\u2028two\nthree"}) {
    EXPECT_EQ(Layout(text, style, {1000, 1000}).lineCount, 3) << text;
  }
  // The empty line between two breaks counts, whereas an empty text has no lines at all.
  EXPECT_EQ(Layout("a\n\nb", style, {1000, 1000}).lineCount, 3);
  EXPECT_EQ(Layout("", style, {1000, 1000}).lineCount, 0);
  // The break itself leaves no quad, so just the letter is drawn.
  EXPECT_EQ(Layout("a\n", style, {1000, 1000}).quads.size(), 1u);
}

TEST_F(LayoutTest, KoreanBreaksOnlyAtSpacesAndChineseBetweenCharacters) {
  TextStyle style;
  style.fontSize = 40;
  style.language = "ko";
  // The longer word has 5 of the 8 syllables, about 63% of the line, so it fits whole in the box
  // of 80% used below.
  const std::string korean = "보스를 물리치세요";  // two words, 3 and 5 syllables
  const LaidOutText whole = Layout(korean, style, {2000, 400});
  ASSERT_EQ(whole.lineCount, 1);
  // A box narrower than the line but wider than the longer word: the break comes at the space.
  const LaidOutText wrapped = Layout(korean, style, {whole.size.x * 0.8f, 400});
  ASSERT_EQ(wrapped.lineCount, 2);
  EXPECT_FALSE(wrapped.overflow);
  const auto fills = Layer(wrapped, GlyphLayer::Fill);
  // Eight syllables give eight fills, because the space between the words has no quad. Indexes 0
  // to 2 are thus the first word and 3 to 7 the second.
  ASSERT_EQ(fills.size(), 8u);
  const float firstLine = fills[0].position.y;
  // Syllables differ in where their ink starts, so tops on one line may vary by 12 pixels, while
  // the next line at size 40 lies more than 30 below.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(fills[i].position.y, firstLine, 12) << i;
  for (int i = 3; i < 8; ++i) EXPECT_GT(fills[i].position.y, firstLine + 30) << i;

  // Chinese in the same box breaks between characters and fills the first line further.
  style.language = "zh-Hans";
  const std::string chinese = "击败首领获得奖励守星人";
  const LaidOutText chineseWhole = Layout(chinese, style, {2000, 400});
  const LaidOutText chineseWrapped = Layout(chinese, style, {chineseWhole.size.x * 0.8f, 400});
  EXPECT_EQ(chineseWrapped.lineCount, 2);
  EXPECT_FALSE(chineseWrapped.overflow);
  // The eleven characters are equally wide, so a box of 80% has room for 8.8 of them and the first
  // line takes 8, about 73% of the whole. Breaking earlier than needed would fall below the 70%
  // asked for.
  EXPECT_GT(chineseWrapped.size.x, chineseWhole.size.x * 0.7f);
}

// With no space to break at, the word is cut between letters. The lines then stay inside the box,
// so the overflow flag here reports the cut itself and not ink sticking out.
TEST_F(LayoutTest, AWordWiderThanTheBoxIsCutAndCountsAsOverflow) {
  TextStyle style;
  style.fontSize = 40;
  const LaidOutText text = Layout("Unbreakableword", style, {120, 1000});
  EXPECT_GT(text.lineCount, 2);
  EXPECT_TRUE(text.overflow);
  EXPECT_LE(text.size.x, 120);
  EXPECT_EQ(Layer(text, GlyphLayer::Fill).size(), 15u);  // no glyph lost at the cuts
}

TEST_F(LayoutTest, AlignsLinesInTheBox) {
  TextStyle style;
  style.fontSize = 40;
  const glm::vec2 box{600, 300};
  // Finds the leftmost edge of the ink, starting from a value far beyond any position in the box.
  // The gap between a glyph's ink and its origin is the same in each layout of the same word, so
  // it cancels when two results are subtracted.
  const auto left = [](const LaidOutText& text) {
    float x = 1e9f;
    for (const TextQuad& quad : text.quads) x = std::min(x, quad.position.x);
    return x;
  };
  const auto top = [](const LaidOutText& text) {
    float y = 1e9f;
    for (const TextQuad& quad : text.quads) y = std::min(y, quad.position.y);
    return y;
  };
  const LaidOutText topLeft = Layout("Claim", style, box);
  style.horizontal = HorizontalAlignment::Center;
  style.vertical = VerticalAlignment::Middle;
  const LaidOutText centred = Layout("Claim", style, box);
  style.horizontal = HorizontalAlignment::Right;
  style.vertical = VerticalAlignment::Bottom;
  const LaidOutText bottomRight = Layout("Claim", style, box);
  const float width = topLeft.size.x;
  const float height = topLeft.size.y;
  // Centring shares the free room between both sides and right alignment puts it all on the left.
  // A word 120 wide in the box of 600 would move by 240 and by 480. The 1.5 allows for positions
  // rounded to whole pixels.
  EXPECT_NEAR(left(centred) - left(topLeft), (box.x - width) / 2, 1.5f);
  EXPECT_NEAR(left(bottomRight) - left(topLeft), box.x - width, 1.5f);
  EXPECT_NEAR(top(centred) - top(topLeft), (box.y - height) / 2, 1.5f);
  EXPECT_NEAR(top(bottomRight) - top(topLeft), box.y - height, 1.5f);
}

TEST_F(LayoutTest, LineSpacingScalesTheDistanceBetweenLines) {
  TextStyle style;
  style.fontSize = 40;
  // Using the same letter on both lines makes the difference of their tops equal to the distance
  // between the lines. Without an outline there is one quad a line, so quads 0 and 1 are the two
  // letters.
  const LaidOutText single = Layout("x\nx", style, {500, 1000});
  style.lineSpacing = 2;
  const LaidOutText doubled = Layout("x\nx", style, {500, 1000});
  const auto gap = [](const LaidOutText& text) { return text.quads[1].position.y - text.quads[0].position.y; };
  EXPECT_NEAR(gap(doubled), 2 * gap(single), 1.5f);
}

TEST_F(LayoutTest, ShrinksToTheLargestSizeThatFits) {
  TextStyle style;
  style.fontSize = 58;
  style.minFontSize = 28;
  style.shrinkToFit = true;
  const std::string text = "Stamina is full again! Come back soon.";
  const glm::vec2 box{500, 140};
  // The text is too large for the box at 58, so the size must come down, but not below the minimum
  // of 28.
  const LaidOutText shrunk = Layout(text, style, box);
  EXPECT_FALSE(shrunk.overflow);
  EXPECT_LT(shrunk.fontSize, 58);
  EXPECT_GE(shrunk.fontSize, 28);
  EXPECT_LE(shrunk.size.x, box.x);
  EXPECT_LE(shrunk.size.y, box.y);
  // One size larger does not fit.
  TextStyle fixed = style;
  fixed.shrinkToFit = false;
  fixed.fontSize = shrunk.fontSize + 1;
  EXPECT_TRUE(Layout(text, fixed, box).overflow);
  fixed.fontSize = shrunk.fontSize;
  EXPECT_FALSE(Layout(text, fixed, box).overflow);

  // A text that fits is left at its size.
  EXPECT_EQ(Layout("Claim", style, box).fontSize, 58);

  // Too long even at the minimum: the minimum, flagged.
  const LaidOutText tooLong = Layout(text + " " + text + " " + text + " " + text, style, box);
  // Four copies do not fit even at 28. Shrinking stops there and the flag tells the caller, rather
  // than the text becoming unreadably small.
  EXPECT_TRUE(tooLong.overflow);
  EXPECT_EQ(tooLong.fontSize, 28);
}

TEST_F(LayoutTest, ColourTagsColourTheirGlyphsAndAreNotDrawn) {
  TextStyle style;
  // Equal top and bottom colours remove the gradient, so untagged glyphs can be compared exactly
  // with white.
  style.colorTop = style.colorBottom = {1, 1, 1, 1};
  const LaidOutText text = Layout("ab<color=#FF0000>cd<color=#00FF00>e</color></color>f<b>", style, {1000, 200});
  const auto fills = Layer(text, GlyphLayer::Fill);
  // The unknown tag is kept as three visible glyphs, while the colour tags and their closing tags
  // leave none.
  ASSERT_EQ(fills.size(), 9u);  // a b c d e f < b >
  const glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const glm::vec4 expected[] = {white, white, red, red, green, white, white, white, white};
  for (std::size_t i = 0; i < fills.size(); ++i) {
    EXPECT_EQ(fills[i].colorTop, expected[i]) << i;
    EXPECT_EQ(fills[i].colorBottom, expected[i]) << i;
  }
  // The tags take no room: the text is as wide as the same letters without them (and the unknown tag).
  EXPECT_NEAR(text.size.x, Layout("abcdef<b>", style, {1000, 200}).size.x, 0.01f);
}

TEST_F(LayoutTest, GradientRunsFromTopToBottomOfTheLine) {
  TextStyle style;
  style.fontSize = 48;
  style.colorTop = {1, 1, 0, 1};
  style.colorBottom = {1, 0, 0, 1};
  const LaidOutText text = Layout("Hg", style, {500, 200});
  ASSERT_EQ(text.quads.size(), 2u);
  // Green runs from 1 at the top of the line to 0 at the bottom, so it tells how far down a colour
  // was taken. Red is 1 at both ends and must not drift.
  for (const TextQuad& quad : text.quads) {
    EXPECT_GT(quad.colorTop.g, quad.colorBottom.g);
    EXPECT_EQ(quad.colorTop.r, 1);
  }
  // The tall H starts nearer the top colour than the g's bowl does.
  EXPECT_GT(text.quads[0].colorTop.g, text.quads[1].colorTop.g);
}

TEST_F(LayoutTest, OutlineQuadsAreLargerAndDrawnFirst) {
  TextStyle style;
  style.fontSize = 44;
  style.outlineWidth = 0.2f;
  style.outlineColor = {22 / 255.0f, 15 / 255.0f, 58 / 255.0f, 1};
  const LaidOutText text = Layout("Free", style, {500, 200});
  const auto outlines = Layer(text, GlyphLayer::Outline);
  const auto fills = Layer(text, GlyphLayer::Fill);
  ASSERT_EQ(outlines.size(), 4u);
  ASSERT_EQ(fills.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Quads are drawn in order, so the outlines of the whole word come before its first fill.
    // Alternating them would let a letter's outline cover the edge of the letter before it.
    EXPECT_EQ(text.quads[i].layer, GlyphLayer::Outline);
    // Half of 0.2 em of 44 pixels shows on each side.
    EXPECT_NEAR(outlines[i].size.x - fills[i].size.x, 2 * 4.4f, 2.5f) << i;
    EXPECT_NEAR(outlines[i].size.y - fills[i].size.y, 2 * 4.4f, 2.5f) << i;
    // The outline grows to the left and upwards too, so its quad must start before the fill on
    // both axes and not merely be larger.
    EXPECT_LT(outlines[i].position.x, fills[i].position.x);
    EXPECT_LT(outlines[i].position.y, fills[i].position.y);
    EXPECT_EQ(outlines[i].colorTop, style.outlineColor);
  }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(LayoutTest, OddInputsGiveAnAnswerRatherThanACrash) {
  TextStyle style;
  style.fontSize = std::numeric_limits<float>::quiet_NaN();
  style.minFontSize = -5;
  style.shrinkToFit = true;
  // NaN compares false with any number, so it can slip through a plain range check. Together with
  // a negative minimum it must still end at the lowest size, 1.
  EXPECT_EQ(Layout("abc", style, {100, 100}).fontSize, 1);
  // Shrinking is still on here, so the box of 2000 is large enough that the upper limit of 1024
  // decides the size, not the fit.
  style.fontSize = 1e12f;
  EXPECT_EQ(Layout("a", style, {2000, 2000}).fontSize, 1024);
  style = {};
  const LaidOutText zeroBox = Layout("abc def", style, {0, 0});
  EXPECT_TRUE(zeroBox.overflow);
  // A box without room still gets its six letters placed; the result is flagged instead of being
  // emptied.
  EXPECT_EQ(zeroBox.quads.size(), 6u);
  EXPECT_EQ(Layout("<color=#FF0000></color>", style, {100, 100}).lineCount, 0);
  // A stack without faces can draw nothing. The overflow flag distinguishes this from an empty
  // text that was laid out successfully.
  const LaidOutText empty = _layouter.Layout("abc", FontStack(), style, {100, 100});
  EXPECT_TRUE(empty.quads.empty());
  EXPECT_TRUE(empty.overflow);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(LayoutTest, PunctuationStaysInTheFaceOfTheWordBeforeIt) {
  const auto width = [&](std::string_view text, const FontStack& stack) {
    return _layouter.Layout(text, stack, {}, {1000, 100}).size.x;
  };
  const FontStack roboto(_cyrillicFont->Face(0));
  const FontStack primary(_stack.Primary());
  // If "!" were equally wide in both faces, the checks below would pass whichever face was chosen,
  // so this must hold first.
  ASSERT_NE(width("!", roboto), width("!", primary));
  // Subtracting the word's width leaves what "!" adds. After a Cyrillic word that must be its
  // width in the Cyrillic face, although the primary face comes first in the stack; after Latin
  // letters it is the primary face's width.
  EXPECT_FLOAT_EQ(width("ёж!", _stack) - width("ёж", _stack), width("!", roboto));
  EXPECT_FLOAT_EQ(width("ab!", _stack) - width("ab", _stack), width("!", primary));
}

}  // namespace
}  // namespace engine::testing
