/*
 * Checks how a fixed 1080 by 1920 screen is fitted into surfaces of other shapes, and how points
 * are mapped between the two. Each surface case gives the expected centred viewport, then the
 * corners and the middle are sent through the mapping. A separate test covers choosing a window
 * size for a desktop.
 */
#include "engine/render/letterbox.hpp"

#include <gtest/gtest.h>

#include "engine/render/window.hpp"

namespace engine {
namespace {

struct LetterboxCase {
  glm::ivec2 surface;
  RectI viewport;
};

class LetterboxSizes : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxSizes, FitsTheScreenWholeAndCentred) {
  const LetterboxCase& size = GetParam();
  const Letterbox box({1080, 1920}, size.surface);
  EXPECT_EQ(box.Viewport(), size.viewport);
  // The screen's corners land on the viewport's, and back.
  const glm::vec2 topLeft = box.ToSurface({0, 0});
  const glm::vec2 bottomRight = box.ToSurface({1080, 1920});
  EXPECT_FLOAT_EQ(topLeft.x, static_cast<float>(size.viewport.x));
  EXPECT_FLOAT_EQ(topLeft.y, static_cast<float>(size.viewport.y));
  EXPECT_NEAR(bottomRight.x, static_cast<float>(size.viewport.x + size.viewport.width), 1e-3);
  EXPECT_NEAR(bottomRight.y, static_cast<float>(size.viewport.y + size.viewport.height), 1e-3);
  const glm::vec2 middle = box.ToLogical(box.ToSurface({540, 960}));
  EXPECT_NEAR(middle.x, 540, 1e-3);
  EXPECT_NEAR(middle.y, 960, 1e-3);
}

// For 1920 by 1080 the height limits the scale to 1080 / 1920 = 0.5625. The width becomes 607.5,
// rounded to 608, and the left bar is (1920 - 608) / 2 = 656.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, LetterboxSizes,
    testing::Values(LetterboxCase{{1080, 1920}, {0, 0, 1080, 1920}},    // exact
                    LetterboxCase{{540, 960}, {0, 0, 540, 960}},        // half, same shape
                    LetterboxCase{{1440, 2560}, {0, 0, 1440, 2560}},    // a dense phone
                    LetterboxCase{{1920, 1080}, {656, 0, 608, 1080}},   // landscape: bars left and right
                    LetterboxCase{{1080, 2400}, {0, 240, 1080, 1920}},  // taller: bars above and below
                    LetterboxCase{{960, 960}, {210, 0, 540, 960}}));    // square

// Points in the bars are not clamped to the screen's edge, so a caller can tell them from points
// on it.
TEST(Letterbox, PointsInTheBarsLieOutsideTheScreen) {
  const Letterbox box({1080, 1920}, {1920, 1080});
  EXPECT_LT(box.ToLogical({10, 540}).x, 0);
  EXPECT_GT(box.ToLogical({1910, 540}).x, 1080);
}

TEST(FitWindowToDesktop, KeepsThePortraitShapeInsideTheDesktop) {
  struct Case {
    glm::ivec2 desktop, expected;
  };
  // The first two heights are the desktop's less 64: 1080 - 64 = 1016, and 1016 * 9 / 16 = 571.5
  // is cut to 571. At 800 by 2000 the width limits instead. The tiny desktop gets a tenth of the
  // screen's size, even though that is larger than the desktop.
  for (const Case& fit : {Case{{1920, 1080}, {571, 1016}}, Case{{3840, 2160}, {1179, 2096}},
                          Case{{800, 2000}, {800, 1422}}, Case{{100, 100}, {108, 192}}}) {
    EXPECT_EQ(FitWindowToDesktop({1080, 1920}, fit.desktop), fit.expected) << fit.desktop.x << "x" << fit.desktop.y;
  }
}

}  // namespace
}  // namespace engine
