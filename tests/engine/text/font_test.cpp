/*
 * Checks how fonts are loaded, how their faces are shared, and which face a FontStack picks for a
 * character and language. The fixture supplies the library, the fonts, the stack and the list of
 * logged errors. Faces are compared by pointer in many places, so the tests rely on a font handing
 * out the same object each time.
 */
#include "engine/text/font.hpp"

#include <gtest/gtest.h>

#include "text_fixture.hpp"

namespace engine::testing {
namespace {

using FontTest = TextTest;

TEST_F(FontTest, ACollectionListsItsFacesByFamily) {
  ASSERT_GE(_cjkFont->FaceCount(), 4);
  auto korean = _cjkFont->FaceByFamily("Noto Sans CJK KR");
  ASSERT_TRUE(korean);
  EXPECT_EQ(korean->Family(), "Noto Sans CJK KR");
  EXPECT_EQ(korean, _cjkFont->FaceByFamily("Noto Sans CJK KR"));  // made once
  EXPECT_NE(korean->Id(), _cjkFont->FaceByFamily("Noto Sans CJK SC")->Id());
  EXPECT_FALSE(_cjkFont->FaceByFamily("No Such Family"));
  EXPECT_GT(korean->Metrics().ascender, 0.5f);
  EXPECT_LT(korean->Metrics().descender, 0.0f);
}

TEST_F(FontTest, BytesThatAreNoFontGiveNullAndAnError) {
  EXPECT_FALSE(Font::FromBytes(_library, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, "junk.ttf", _log));
  EXPECT_FALSE(Font::FromBytes(_library, {}, "empty.ttf", _log));
  EXPECT_FALSE(_primaryFont->Face(7));
  // One error for each of the three failures above: bad bytes, no bytes, and a face index that
  // does not exist.
  EXPECT_EQ(_errors.size(), 3u);
}

TEST_F(FontTest, FacesOutliveTheirFontAndLibrary) {
  std::shared_ptr<FontFace> face;
  {
    FontLibrary library;
    auto font = Font::FromBytes(library, ReadFile(kCyrillicPath), "roboto", _log);
    ASSERT_TRUE(font);
    // Only the face is kept; the font and its library are destroyed at the end of this block, so
    // the face itself must keep alive whatever it needs.
    face = font->Face(0);
  }
  EXPECT_TRUE(face->HasCharacter(U'Ж'));
  GlyphAtlas atlas(_library);
  FontStack stack(face);
  TextLayouter layouter(atlas);
  // Three letters give three quads, so the face can still be drawn from and not just queried.
  EXPECT_EQ(layouter.Layout("Жук", stack, {}, {500, 100}).quads.size(), 3u);
}

TEST_F(FontTest, TheStackPicksTheFirstFaceThatHasACharacter) {
  FontFace* primary = _stack.Primary().get();
  FontFace* roboto = _cyrillicFont->Face(0).get();
  EXPECT_EQ(_stack.FaceFor(U'A', "en"), primary);
  EXPECT_EQ(_stack.FaceFor(U'Ж', "ru"), roboto);
  EXPECT_EQ(_stack.FaceFor(U'한', "en")->Family(), "Noto Sans CJK JP");  // the fallback; the regional faces come later
  EXPECT_EQ(_stack.FaceFor(U'\U0010FFFD', "en"), primary);               // no face has it: the primary draws its box
  // FaceFor returns a face even for a character that none has, so Covers is the way to tell the
  // two cases apart.
  EXPECT_FALSE(_stack.Covers(U'\U0010FFFD'));
  // An empty stack has no primary to fall back on and gives null.
  EXPECT_EQ(FontStack().FaceFor(U'A', "en"), nullptr);
}

TEST_F(FontTest, HanCharactersComeFromTheFaceOfTheLanguage) {
  // 骨 is drawn differently in each region.
  const struct {
    // The mixed case of "ZH-hant" is deliberate input: language tags must match whatever their
    // case.
    const char* language;
    const char* family;
  } cases[] = {{"ko", "Noto Sans CJK KR"}, {"zh-Hans", "Noto Sans CJK SC"}, {"ZH-hant", "Noto Sans CJK TC"}};
  for (const auto& c : cases) {
    EXPECT_EQ(_stack.FaceFor(U'骨', c.language)->Family(), c.family) << c.language;
    EXPECT_EQ(_stack.FaceFor(U'A', c.language), _stack.Primary().get()) << c.language;  // Latin stays in the primary
  }
  // Without a regional face, the primary face's own kanji are used.
  EXPECT_EQ(_stack.FaceFor(U'骨', "ja"), _stack.Primary().get());
  // English names no region, so the character goes by plain stack order and the primary wins.
  EXPECT_EQ(_stack.FaceFor(U'骨', "en"), _stack.Primary().get());
}

}  // namespace
}  // namespace engine::testing
