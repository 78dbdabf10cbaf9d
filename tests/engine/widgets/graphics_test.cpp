#include "engine/widgets/image.hpp"

#include "engine/render/sprite.hpp"
#include "engine/widgets/ui_mesh.hpp"
#include "widget_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

class ImageTest : public WidgetTest {
 protected:
  ImageTest() {
    object = ImageBox("image", nullptr, {200, 100});
    image = object->GetComponent<Image>();
    sprite.texture = reinterpret_cast<const Texture*>(&colour);
    sprite.greyTexture = reinterpret_cast<const Texture*>(&grey);
    sprite.size = {40, 40};
    sprite.uv = {0, 0, 1, 1};
    image->SetSprite(&sprite);
  }
  const UiMesh& Build() {
    mesh.Clear();
    image->Populate(mesh);
    return mesh;
  }
  /// The area the triangles cover, in square pixels.
  float Area() {
    float area = 0;
    for (const UiMeshPart& part : Build().Parts()) {
      for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const glm::vec2 a = part.vertices[part.indices[i]].position, b = part.vertices[part.indices[i + 1]].position,
                        c = part.vertices[part.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      }
    }
    return area;
  }
  /// Lowest and highest corner of everything drawn.
  std::pair<glm::vec2, glm::vec2> Extent() {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const UiMeshPart& part : Build().Parts()) {
      for (const UiVertex& v : part.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
      }
    }
    return {low, high};
  }

  int colour = 0, grey = 0;
  Sprite sprite;
  GameObject* object = nullptr;
  Image* image = nullptr;
  UiMesh mesh;
};

TEST_F(ImageTest, SimpleImagesStretchOrKeepTheirAspectAndGreyedOnesUseTheColourlessPicture) {
  EXPECT_EQ(Build().QuadCount(), 1u);
  EXPECT_EQ(Extent(), std::make_pair(glm::vec2(-100, -50), glm::vec2(100, 50)));
  EXPECT_EQ(Build().Parts()[0].texture, sprite.texture);

  image->SetPreserveAspect(true);
  EXPECT_EQ(Extent(), std::make_pair(glm::vec2(-50, -50), glm::vec2(50, 50))) << "a square sprite stays square";

  image->SetGreyed(true);
  EXPECT_EQ(Build().Parts()[0].texture, sprite.greyTexture);
  sprite.greyTexture = nullptr;
  image->SetColor({1, 0, 0, 1});
  const Color tint = Build().Parts()[0].vertices[0].color;
  EXPECT_NEAR(tint.r, tint.g, 1e-6) << "without a grey picture, the tint loses its colour";

  image->SetSpriteAddress("UI/Missing.png");
  EXPECT_TRUE(Build().Parts().empty()) << "a sprite not found yet draws nothing";
  image->SetSpriteAddress("");
  ASSERT_EQ(Build().Parts().size(), 1u);
  EXPECT_EQ(Build().Parts()[0].texture, nullptr) << "no sprite at all is plain colour";
}

TEST_F(ImageTest, NineSlicingKeepsTheBordersAndShrinksThemWhenTheyDoNotFit) {
  sprite.border = {10, 5, 10, 15};  // left, bottom, right, top
  image->SetType(ImageType::Sliced);
  const UiMesh& built = Build();
  ASSERT_EQ(built.QuadCount(), 9u);
  // The bottom left corner quad: 10 by 5 pixels showing the picture's 10 by 5 bottom left corner.
  const UiMeshPart& part = built.Parts()[0];
  EXPECT_EQ(part.vertices[0].position, glm::vec2(-100, -50));
  EXPECT_EQ(part.vertices[2].position, glm::vec2(-90, -45));
  EXPECT_EQ(part.vertices[0].uv, glm::vec2(0, 1));
  EXPECT_NEAR(part.vertices[2].uv.x, 0.25f, 1e-6);
  EXPECT_NEAR(part.vertices[2].uv.y, 1 - 5.0f / 40, 1e-6);
  // The centre stretches: it spans from after the left border to before the right one.
  EXPECT_EQ(part.vertices[4 * 4 + 0].position, glm::vec2(-90, -45));
  EXPECT_EQ(part.vertices[4 * 4 + 2].position, glm::vec2(90, 35));

  image->SetFillCenter(false);
  EXPECT_EQ(Build().QuadCount(), 8u);
  image->SetFillCenter(true);

  // Only 12 pixels high, the borders of 5 and 15 share it as 3 and 9; the middle row disappears.
  RectOf(object).SetSizeDelta({200, 12});
  EXPECT_EQ(Build().QuadCount(), 6u);
  EXPECT_NEAR(Area(), 200 * 12, 1e-2);
}

TEST_F(ImageTest, FilledImagesCoverTheirShareFromTheirOrigin) {
  image->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    glm::vec2 low, high;
  } bars[] = {
      {FillMethod::Horizontal, 0, 0.25f, {-100, -50}, {-50, 50}},
      {FillMethod::Horizontal, 1, 0.25f, {50, -50}, {100, 50}},
      {FillMethod::Vertical, 0, 0.5f, {-100, -50}, {100, 0}},
      {FillMethod::Vertical, 1, 0.1f, {-100, 40}, {100, 50}},
  };
  for (const Case& test : bars) {
    image->SetFillMethod(test.method);
    image->SetFillOrigin(test.origin);
    image->SetFillAmount(test.amount);
    EXPECT_EQ(Extent(), std::make_pair(test.low, test.high)) << test.amount;
  }
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillOrigin(0);
  image->SetFillAmount(0.25f);
  EXPECT_NEAR(Build().Parts()[0].vertices[2].uv.x, 0.25f, 1e-6) << "the picture is cut, not squeezed";

  // Radial: the hand turns evenly as if the rectangle were square, so each eighth reaches an edge's middle or a
  // corner, and in between the swept share follows the tangent (36 degrees from the bottom covers tan 36 / 8).
  image->SetFillMethod(FillMethod::Radial);
  const struct {
    float amount, share;
  } sweeps[] = {{0, 0},
                {0.125f, 0.125f},
                {0.25f, 0.25f},
                {0.5f, 0.5f},
                {0.875f, 0.875f},
                {1, 1},
                {0.1f, std::tan(36 * 3.14159265f / 180) / 8},
                {0.6f, 0.5f + std::tan(36 * 3.14159265f / 180) / 8}};
  for (const auto& sweep : sweeps) {
    image->SetFillAmount(sweep.amount);
    EXPECT_NEAR(Area(), 200 * 100 * sweep.share, 0.5f) << sweep.amount;
  }
  // A quarter clockwise from the top covers the top right quadrant; anticlockwise the top left.
  image->SetFillOrigin(2);
  image->SetFillAmount(0.25f);
  auto [low, high] = Extent();
  EXPECT_NEAR(low.x, 0, 1e-3);
  EXPECT_NEAR(low.y, 0, 1e-3);
  EXPECT_EQ(high, glm::vec2(100, 50));
  image->SetFillClockwise(false);
  std::tie(low, high) = Extent();
  EXPECT_EQ(low.x, -100);
  EXPECT_NEAR(low.y, 0, 1e-3);
  EXPECT_NEAR(high.x, 0, 1e-3);
  EXPECT_EQ(high.y, 50);
}

}  // namespace
}  // namespace engine
