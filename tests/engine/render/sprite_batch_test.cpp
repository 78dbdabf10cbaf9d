/*
 * Checks how sprites collected in a batch are sorted by key and merged into runs, and that a run
 * costs one draw call. The tests with a renderer count the calls of a captured frame through
 * DrawCalls. The others need no window: they call Prepare and read the runs, vertices and indices
 * directly, or check what AddTriangles refuses.
 */
#include "engine/render/sprite_batch.hpp"

#include <gtest/gtest.h>

#include "engine/render/atlas.hpp"
#include "render_fixture.hpp"

namespace engine {
namespace {

using testing_support::RenderTest;
using testing_support::Tint;

constexpr RectF kWhole{0, 0, 1, 1};
constexpr Color8 kWhite{255, 255, 255, 255};

// The count is that of the last frame, so the batch gets a capture of its own and the number is
// read after it has ended.
int DrawCalls(Renderer& renderer, SpriteBatch& batch) {
  renderer.BeginCapture();
  renderer.Draw(batch);
  renderer.EndCapture();
  return renderer.LastFrameDrawCalls();
}

TEST_F(RenderTest, TwoThousandSpritesFromOneAtlasPageAreOneDrawCall) {
  Atlas atlas(*renderer, 256);
  std::vector<AtlasRegion> regions;
  // Widths run from 8 to 27 and add up to 350, more than the page's 256, so the pictures need
  // several rows and still must fit one page.
  for (int i = 0; i < 20; ++i)
    regions.push_back(atlas.Add(Solid(8 + i, 8, {static_cast<std::uint8_t>(i * 10), 100, 200, 255})));
  atlas.Upload();
  ASSERT_EQ(atlas.PageCount(), 1);
  SpriteBatch batch;
  for (int i = 0; i < 2000; ++i) {
    const float x = static_cast<float>(i % 40) * 5, y = static_cast<float>(i / 40) * 8;
    // Layers and orders are mixed on purpose: a differing sort key moves a sprite but does not
    // break a run, only texture, blend mode or clip does.
    batch.AddRect(&atlas.Page(0), {x, y, 16, 16}, regions[i % regions.size()].uv, Tint(kWhite), BlendMode::Alpha,
                  {.layer = i % 2, .order = i % 7});
  }
  EXPECT_EQ(DrawCalls(*renderer, batch), 1);
  EXPECT_EQ(batch.RunIndices().size(), 2000u * 6);
}

TEST_F(RenderTest, RunsBreakAtEveryChangeOfTextureOrBlendInSortedOrder) {
  Texture a = renderer->CreateTexture(Solid(2, 2, kWhite));
  Texture b = renderer->CreateTexture(Solid(2, 2, kWhite));
  struct Case {
    const char* name;
    std::vector<std::tuple<const Texture*, BlendMode, SortKey>> sprites;
    int drawCalls;
  };
  // The counts follow the sorted order. "alternating texture" has equal keys, stays a, b, a and
  // costs 3; "order within a layer" sorts to b, a, a and costs 2.
  const std::vector<Case> cases{
      {"one texture", {{&a, BlendMode::Alpha, {}}, {&a, BlendMode::Alpha, {}}, {&a, BlendMode::Alpha, {}}}, 1},
      {"alternating blend",
       {{&a, BlendMode::Alpha, {}},
        {&a, BlendMode::Additive, {}},
        {&a, BlendMode::Alpha, {}},
        {&a, BlendMode::Additive, {}}},
       4},
      {"alternating texture", {{&a, BlendMode::Alpha, {}}, {&b, BlendMode::Alpha, {}}, {&a, BlendMode::Alpha, {}}}, 3},
      // Interleaved submissions that their keys sort into two groups.
      {"sorted into groups",
       {{&a, BlendMode::Alpha, {.layer = 0}},
        {&b, BlendMode::Alpha, {.layer = 1}},
        {&a, BlendMode::Alpha, {.layer = 0}},
        {&b, BlendMode::Alpha, {.layer = 1}}},
       2},
      {"order within a layer",
       {{&a, BlendMode::Alpha, {.order = 2}},
        {&b, BlendMode::Alpha, {.order = 1}},
        {&a, BlendMode::Alpha, {.order = 2}}},
       2},
      {"flat colour and textures",
       {{nullptr, BlendMode::Alpha, {}}, {nullptr, BlendMode::Alpha, {}}, {&a, BlendMode::Alpha, {}}},
       2},
  };
  for (const Case& test : cases) {
    SpriteBatch batch;
    for (const auto& [texture, blend, key] : test.sprites)
      batch.AddRect(texture, {0, 0, 10, 10}, kWhole, Tint(kWhite), blend, key);
    EXPECT_EQ(DrawCalls(*renderer, batch), test.drawCalls) << test.name;
  }
}

TEST(SpriteBatch, SortsByLayerThenOrderThenSubmission) {
  SpriteBatch batch;
  // The x position serves as the sprite's number, so the drawing order can be read back from the
  // vertices.
  auto add = [&batch](float x, SortKey key) {
    batch.AddRect(nullptr, {x, 0, 1, 1}, kWhole, Tint(kWhite), BlendMode::Alpha, key);
  };
  add(0, {.layer = 1, .order = 0});
  add(1, {.layer = 0, .order = 5});
  add(2, {.layer = 0, .order = -1});
  add(3, {.layer = 0, .order = 5});
  add(4, {.layer = -2, .order = 9});
  batch.Prepare();
  ASSERT_EQ(batch.Runs().size(), 1u);
  std::vector<float> drawn;
  for (std::size_t i = 0; i < batch.RunVertices().size(); i += 4) drawn.push_back(batch.RunVertices()[i].position.x);
  // Layer -2 comes first (4), then layer 0 with order -1 (2) and order 5 twice as submitted (1,
  // 3), then layer 1 (0). Every quad has four vertices, so the second one starts at vertex 4.
  EXPECT_EQ(drawn, (std::vector<float>{4, 2, 1, 3, 0}));
  // Indices are renumbered for the merged run.
  EXPECT_EQ(batch.RunIndices()[6], 4);
}

TEST(SpriteBatch, TrianglesMustStayInsideTheirVertices) {
  SpriteBatch batch;
  const std::vector<Vertex> vertices{{{0, 0}, kWhite, {0, 0}}, {{1, 0}, kWhite, {1, 0}}, {{0, 1}, kWhite, {0, 1}}};
  // Three vertices allow the indices 0 to 2. The next call fails for another reason: two indices
  // make no whole triangle.
  EXPECT_THROW(batch.AddTriangles(nullptr, vertices, std::vector<int>{0, 1, 3}, BlendMode::Alpha, {}),
               std::out_of_range);
  EXPECT_THROW(batch.AddTriangles(nullptr, vertices, std::vector<int>{0, 1}, BlendMode::Alpha, {}),
               std::invalid_argument);
  batch.AddTriangles(nullptr, vertices, std::vector<int>{0, 1, 2}, BlendMode::Alpha, {});
  // The refused calls must have left nothing behind, so only the valid triangle counts.
  EXPECT_EQ(batch.ItemCount(), 1u);
}

}  // namespace
}  // namespace engine
