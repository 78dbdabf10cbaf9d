/*
 * Tests packing from bare rectangles up to pixels on screen. The packer tests check bounds,
 * overlap, refusal and fill ratio without a renderer. The atlas test then adds bitmaps, inspects
 * the page pixels and regions on the CPU side, forces further pages open, and finally uploads and
 * draws one region to read its colour back from a captured frame.
 */
#include "engine/render/atlas.hpp"

#include <gtest/gtest.h>

#include <random>

#include "engine/render/skyline_packer.hpp"
#include "engine/render/sprite_batch.hpp"
#include "render_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::RenderTest;
using testing_support::Tint;

// Strict comparisons make a shared edge no overlap: with width 16, rectangles at x = 0 and x = 16
// are neighbours, since 16 < 16 is false.
bool Overlap(const RectI& a, const RectI& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(SkylinePacker, PlacesRectanglesWithoutOverlapUntilFull) {
  SkylinePacker packer(256, 256);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(4, 40);
  std::vector<RectI> placed;
  int refusals = 0;
  // Refusals are counted in total, not in a row, because a smaller rectangle may still fit after a
  // larger one was refused. The loop must end: each placed rectangle takes at least 4 by 4 of a
  // finite page.
  while (refusals < 20) {
    const int width = side(random), height = side(random);
    const std::optional<RectI> rect = packer.Insert(width, height);
    if (!rect) {
      ++refusals;
      continue;
    }
    EXPECT_EQ(rect->width, width);
    EXPECT_EQ(rect->height, height);
    EXPECT_GE(rect->x, 0);
    EXPECT_GE(rect->y, 0);
    EXPECT_LE(rect->x + rect->width, 256);
    EXPECT_LE(rect->y + rect->height, 256);
    for (const RectI& other : placed) ASSERT_FALSE(Overlap(*rect, other));
    placed.push_back(*rect);
  }
  // Mixed sizes still fill most of the page before it refuses.
  EXPECT_GT(packer.Occupancy(), 0.7);
}

TEST(SkylinePacker, RefusesWhatCannotFit) {
  SkylinePacker packer(64, 64);
  EXPECT_FALSE(packer.Insert(65, 1));
  EXPECT_FALSE(packer.Insert(0, 4));
  ASSERT_TRUE(packer.Insert(64, 64));
  EXPECT_FALSE(packer.Insert(1, 1));
}

TEST(SkylinePacker, FillsEqualSquaresExactly) {
  SkylinePacker packer(64, 64);
  // Sixteen squares of 16 by 16 cover 4096 pixels, the whole 64 by 64 page, so a single wasted
  // pixel would make an insert fail.
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(packer.Insert(16, 16)) << i;
  EXPECT_FALSE(packer.Insert(1, 1));
  EXPECT_DOUBLE_EQ(packer.Occupancy(), 1.0);
}

TEST_F(RenderTest, AtlasPagesHoldEachPictureWithABorderOfItsOwnEdge) {
  Atlas atlas(*renderer, 64, 1);
  Bitmap picture(4, 2, Color8{10, 20, 30, 255});
  picture.Set(0, 0, {200, 0, 0, 255});
  const AtlasRegion region = atlas.Add(picture);
  const Bitmap& page = atlas.PagePixels(region.page);
  EXPECT_EQ(region.pixels.width, 4);
  EXPECT_EQ(region.pixels.height, 2);
  EXPECT_EQ(page.At(region.pixels.x, region.pixels.y), (Color8{200, 0, 0, 255}));
  EXPECT_EQ(page.At(region.pixels.x - 1, region.pixels.y - 1), (Color8{200, 0, 0, 255}));  // the corner, repeated
  EXPECT_EQ(page.At(region.pixels.x + 4, region.pixels.y + 2), (Color8{10, 20, 30, 255}));
  EXPECT_FLOAT_EQ(region.uv.x, static_cast<float>(region.pixels.x) / 64);
  // The uv rectangle is a fraction of the page and covers the picture without its border: 4 / 64,
  // not 6 / 64.
  EXPECT_FLOAT_EQ(region.uv.width, 4.f / 64);

  // Pictures that do not fit open more pages; a picture larger than a page is refused.
  std::vector<AtlasRegion> regions{region};
  // With a border of 1 each picture takes 32 by 32, so a page holds at most four and twelve need
  // at least three pages. The green value differs per picture, ending at 11 * 20 = 220, which the
  // drawn frame is checked against.
  for (int i = 0; i < 12; ++i)
    regions.push_back(atlas.Add(Bitmap(30, 30, Color8{0, static_cast<std::uint8_t>(i * 20), 0, 255})));
  EXPECT_GE(atlas.PageCount(), 3);
  for (std::size_t i = 0; i < regions.size(); ++i)
    for (std::size_t j = i + 1; j < regions.size(); ++j)
      if (regions[i].page == regions[j].page) EXPECT_FALSE(Overlap(regions[i].pixels, regions[j].pixels));
  // The border counts towards the size: 63 + 2 = 65 exceeds the page's 64.
  EXPECT_THROW(atlas.Add(Bitmap(63, 10)), std::invalid_argument);

  // What was added reaches the card at the upload.
  atlas.Upload();
  const AtlasRegion& last = regions.back();
  SpriteBatch batch;
  batch.AddRect(&atlas.Page(last.page), {0, 0, 200, 400}, last.uv, Color::White(), BlendMode::Opaque, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap frame = renderer->EndCapture();
  EXPECT_TRUE(Near(frame.At(100, 200), {0, 220, 0, 255}));
  // Near the corner, linear filtering would also read the border, which repeats the picture's
  // colour.
  EXPECT_TRUE(Near(frame.At(1, 1), {0, 220, 0, 255}));
}

}  // namespace
}  // namespace engine
