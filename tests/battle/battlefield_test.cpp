/*
 * Checks the field rectangles that BattlefieldSystem derives from a screen's size in pixels, the
 * wrapping offset of the rolling background, and the bullet time mask and fog. The first two are
 * plain computations called without a scene. The mask test needs the fixture's container, clock
 * and scene: it makes a field system around its own mask and fog objects, then steps time to watch
 * the fade.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/field/battlefield_system.hpp"
#include "battle/field/rolling_battlefield.hpp"
#include "battle/units_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace stelvane {
namespace {

void ExpectRect(const engine::RectF& rect, float x, float y, float width, float height) {
  EXPECT_NEAR(rect.x, x, 1e-4f);
  EXPECT_NEAR(rect.y, y, 1e-4f);
  EXPECT_NEAR(rect.width, width, 1e-4f);
  EXPECT_NEAR(rect.height, height, 1e-4f);
}

// The top line is half the pixel height over 100, so 1280 gives 6.4, while the move rectangle
// depends on shape alone, so 720x1280 and 1080x1920 share one. At 1080x2400 it shrinks by
// 1920/2400 = 0.8, from 10.8 to 8.64 wide. The visible rectangle adds the margins to the whole
// size, 10.8 + 5 = 15.8, half on each side.
TEST(BattlefieldSystem, RectanglesFollowTheScreensShape) {
  struct Case {
    float pixelsWide, pixelsHigh;
    float move[4], visible[4], spawn[4];
    float top;
  };
  const std::vector<Case> cases = {
      // the design's own shape takes the narrower branch: margins 5 and 5
      {1080, 1920, {-5.4f, -9.6f, 10.8f, 19.2f}, {-7.9f, -12.1f, 15.8f, 24.2f}, {-3.9f, 10.1f, 7.8f, 1.5f}, 9.6f},
      {720, 1280, {-5.4f, -9.6f, 10.8f, 19.2f}, {-7.9f, -12.1f, 15.8f, 24.2f}, {-3.9f, 10.1f, 7.8f, 1.5f}, 6.4f},
      {1080,
       2400,
       {-4.32f, -7.68f, 8.64f, 15.36f},
       {-6.82f, -10.18f, 13.64f, 20.36f},
       {-2.82f, 8.18f, 5.64f, 1.5f},
       12},
      // wider than the design: the design's field with margins 8 and 4
      {1200, 1920, {-5.4f, -9.6f, 10.8f, 19.2f}, {-9.4f, -11.6f, 18.8f, 23.2f}, {-3.9f, 10.1f, 7.8f, 1.0f}, 9.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelsWide << "x" << c.pixelsHigh);
    const auto rects = BattlefieldSystem::Compute({c.pixelsWide, c.pixelsHigh});
    ExpectRect(rects.stelvaneMove, c.move[0], c.move[1], c.move[2], c.move[3]);
    ExpectRect(rects.visible, c.visible[0], c.visible[1], c.visible[2], c.visible[3]);
    ExpectRect(rects.minionSpawn, c.spawn[0], c.spawn[1], c.spawn[2], c.spawn[3]);
    EXPECT_NEAR(rects.topScreenLine, c.top, 1e-4f);
    EXPECT_NEAR(rects.bottomScreenLine, -c.top, 1e-4f);
  }
}

TEST(RollingBattlefield, SlidesDownAndJumpsBackByOneTile) {
  // At -0.25 a second over a tile of 16, the offset falls from 16 towards 0 and wraps every 64 s.
  EXPECT_NEAR(RollingBattlefield::Offset(0, -0.25f, 16), 0, 1e-5f);
  // 4 s at -0.25 is -1, which wraps to 16 - 1 = 15. At 68 s the raw offset is -17, one whole tile
  // further, and gives 15 again.
  EXPECT_NEAR(RollingBattlefield::Offset(4, -0.25f, 16), 15, 1e-5f);
  EXPECT_NEAR(RollingBattlefield::Offset(63, -0.25f, 16), 0.25f, 1e-5f);
  EXPECT_NEAR(RollingBattlefield::Offset(68, -0.25f, 16), 15, 1e-4f);
  EXPECT_EQ(RollingBattlefield::Offset(5, -0.25f, 0), 0);  // a field without a size stays put
}

}  // namespace
}  // namespace stelvane

namespace stelvane {
namespace {

class BattlefieldMaskTest : public UnitsFixture {};

TEST_F(BattlefieldMaskTest, TheMaskFadesInOnceAndTheFogFollowsThePlay) {
  Start();
  engine::GameObject* fog = scene.CreateObject("fog");
  fog->SetActive(false);
  engine::GameObject* maskObject = scene.CreateObject("mask");
  auto* mask = maskObject->AddComponent<engine::SpriteRenderer>();
  maskObject->SetActive(false);
  auto field = container.Instantiate<BattlefieldSystem>(fog, mask, glm::vec2(0), glm::vec2(1));
  field->Initialize();
  ExpectRect(field->VisibleBoundary(), -7.9f, -12.1f, 15.8f, 24.2f);  // the camera's 1080x1920

  clock.SetTimeScale(0);  // the fade ignores the time scale
  field->OpenBulletTimeMask();
  EXPECT_TRUE(maskObject->ActiveSelf());
  EXPECT_FLOAT_EQ(mask->GetColor().a, 0);
  Run(0.2);
  const float halfway = mask->GetColor().a;
  EXPECT_GT(halfway, 0.3f);
  // The two runs make 0.35 s together, by which time the mask must be opaque. Were the fade
  // restarted here, it would have only the last 0.15 s.
  field->OpenBulletTimeMask();  // already up: the fade goes on
  Run(0.15);
  EXPECT_FLOAT_EQ(mask->GetColor().a, 1);
  field->CloseBulletTimeMask();
  EXPECT_FALSE(maskObject->ActiveSelf());
  field->OpenBulletTimeMask();
  EXPECT_FLOAT_EQ(mask->GetColor().a, 0) << "opened again, it fades from transparent";

  field->StartGame();
  EXPECT_TRUE(fog->ActiveSelf());
  field->ResetState();
  EXPECT_FALSE(fog->ActiveSelf());
}

}  // namespace
}  // namespace stelvane
