#include "engine/text/glyph_atlas.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "text_fixture.hpp"

namespace engine::testing {
namespace {

using GlyphAtlasTest = TextTest;

TEST_F(GlyphAtlasTest, CachesEachGlyphOnceBySizeAndOutline) {
  FontFace& face = *_stack.Primary();
  const AtlasGlyph& first = _atlas.Glyph(face, 36, 44);
  EXPECT_EQ(&_atlas.Glyph(face, 36, 44), &first);
  EXPECT_EQ(_atlas.GlyphCount(), 1u);
  const AtlasGlyph& larger = _atlas.Glyph(face, 36, 58);
  const AtlasGlyph& outlined = _atlas.Glyph(face, 36, 44, 4 * 64);
  EXPECT_EQ(_atlas.GlyphCount(), 3u);
  EXPECT_GT(larger.size.x, first.size.x);
  EXPECT_NEAR(outlined.size.x, first.size.x + 8, 1);  // grown by the 4 pixel radius on each side
  EXPECT_NEAR(outlined.bearing.x, first.bearing.x - 4, 1);
  // The same glyph index of another face is another picture.
  _atlas.Glyph(*_cyrillicFont->Face(0), 36, 44);
  EXPECT_EQ(_atlas.GlyphCount(), 4u);
}

TEST_F(GlyphAtlasTest, NewGlyphsMarkTheirPageDirty) {
  FontFace& face = *_stack.Primary();
  const AtlasGlyph& glyph = _atlas.Glyph(face, 40, 44);
  ASSERT_EQ(_atlas.PageCount(), 1);
  const AtlasPage& page = _atlas.Page(0);
  EXPECT_TRUE(page.dirty);
  EXPECT_LE(page.dirtyRect.x, glyph.uv.x * page.width);
  EXPECT_GE(page.dirtyRect.x + page.dirtyRect.z, glyph.uv.z * page.width);
  _atlas.ClearDirty(0);
  EXPECT_FALSE(_atlas.Page(0).dirty);
  _atlas.Glyph(face, 40, 44);  // cached: nothing to upload
  EXPECT_FALSE(_atlas.Page(0).dirty);
  _atlas.Glyph(face, 41, 44);
  EXPECT_TRUE(_atlas.Page(0).dirty);

  // The picture is in the page: white with coverage as alpha, and some of it fully covered.
  int opaque = 0;
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      const std::size_t at = (static_cast<std::size_t>(glyph.uv.y * page.height + y) * page.width +
                              static_cast<std::size_t>(glyph.uv.x * page.width + x)) *
                             4;
      EXPECT_EQ(page.pixels[at], 255);
      opaque += page.pixels[at + 3] == 255;
    }
  }
  EXPECT_GT(opaque, glyph.size.x * glyph.size.y / 5);
}

TEST_F(GlyphAtlasTest, FillsFurtherPagesAndFitsOversizedGlyphs) {
  GlyphAtlas small(_library, AtlasFormat::Alpha8, 128);
  FontFace& face = *_cjkFont->FaceByFamily("Noto Sans CJK SC");
  for (std::uint32_t glyph = 1000; glyph < 1040; ++glyph) small.Glyph(face, glyph, 40);
  EXPECT_GT(small.PageCount(), 1);
  EXPECT_EQ(small.Page(0).format, AtlasFormat::Alpha8);
  EXPECT_EQ(small.Page(0).pixels.size(), 128u * 128u);
  // No two pictures of a page overlap.
  for (std::uint32_t a = 1000; a < 1040; ++a) {
    for (std::uint32_t b = a + 1; b < 1040; ++b) {
      const AtlasGlyph& p = small.Glyph(face, a, 40);
      const AtlasGlyph& q = small.Glyph(face, b, 40);
      if (p.page != q.page || p.page < 0) continue;
      const bool apart = p.uv.z <= q.uv.x || q.uv.z <= p.uv.x || p.uv.w <= q.uv.y || q.uv.w <= p.uv.y;
      EXPECT_TRUE(apart) << a << " " << b;
    }
  }
  const AtlasGlyph& huge = small.Glyph(face, 1000, 300);
  ASSERT_GE(huge.page, 0);
  EXPECT_GE(small.Page(huge.page).width, huge.size.x);
  EXPECT_GE(small.Page(huge.page).height, huge.size.y);

  const auto generation = small.Generation();
  small.Clear();
  EXPECT_EQ(small.PageCount(), 0);
  EXPECT_EQ(small.GlyphCount(), 0u);
  EXPECT_NE(small.Generation(), generation);
}

TEST_F(GlyphAtlasTest, LayoutsReuseCachedGlyphs) {
  TextStyle style;
  style.outlineWidth = 0.2f;
  Layout("abcabc", style, {1000, 100});
  EXPECT_EQ(_atlas.GlyphCount(), 6u);  // three glyphs, each filled and outlined
  const std::size_t pages = _atlas.PageCount();
  Layout("cab", style, {1000, 100});
  EXPECT_EQ(_atlas.GlyphCount(), 6u);
  EXPECT_EQ(static_cast<std::size_t>(_atlas.PageCount()), pages);
}

TEST_F(GlyphAtlasTest, RasterizesOutlinedGlyphsQuickly) {
  FontFace& face = *_cjkFont->FaceByFamily("Noto Sans CJK SC");
  const int count = 400;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    _atlas.Glyph(face, 2000 + i, 44);
    _atlas.Glyph(face, 2000 + i, 44, 4 * 64 + 26);
  }
  const double each =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / (2.0 * count);
  std::printf("%.4f ms a glyph picture\n", each);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
  // Only a gross slowdown fails: the suite runs in parallel with other work, and the speed itself is
  // measured as a benchmark (an optimised build takes well under a tenth of this).
  EXPECT_LT(each, 1.0);
#endif
}

}  // namespace
}  // namespace engine::testing
