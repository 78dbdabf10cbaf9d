/*
 * Steps and draws a small world and checks its particles, lines and text, partly by their state
 * and partly by pixels of the frame. Components are set up on objects in the fixture's scene, Step
 * advances them and Draw returns the picture. One unit is 100 pixels and the origin is at pixel
 * (100, 200), which the pixel positions below rely on. The last test needs no world: it reads a
 * component's fields straight from JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/glyph_textures.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"
#include "engine/text/font.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/font_stack.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layouter.hpp"
#include "world_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::WorldTest;

constexpr Color8 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

ParticleSystem* Sparks(Scene& scene, std::uint64_t seed) {
  GameObject* object = scene.CreateObject("sparks");
  // Kept inactive until the seed and settings are in place, so the system is never active with its
  // defaults.
  object->SetActive(false);
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->SetSeed(seed);
  ParticleSettings& settings = particles->Settings();
  settings.emissionRate = 30;
  settings.bursts = {{0, 5}, {0.5f, 10}};
  settings.duration = 1;
  settings.looping = false;
  settings.lifetime = {0.2f, 0.6f};
  settings.startSpeed = {1, 3};
  settings.gravity = {0, -9.8f};
  object->SetActive(true);
  return particles;
}

TEST_F(WorldTest, ParticlesSpawnAndDieTheSameWayForOneSeed) {
  ParticleSystem* a = Sparks(*scene, 42);
  ParticleSystem* b = Sparks(*scene, 42);
  ParticleSystem* c = Sparks(*scene, 43);
  std::vector<std::size_t> counts;
  bool differs = false;
  // 120 frames are 2 seconds, longer than the cycle of 1 second plus the longest life of 0.6, so
  // the end of the last particle is seen too.
  for (int frame = 0; frame < 120; ++frame) {
    Step(1.0 / 60);
    // This has to stop the test on a mismatch, because the loop below indexes both systems with
    // the count of one.
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (std::size_t i = 0; i < a->ParticleCount(); ++i) {
      ASSERT_EQ(a->Particles()[i].position, b->Particles()[i].position);
      ASSERT_EQ(a->Particles()[i].lifetime, b->Particles()[i].lifetime);
    }
    // Counts are compared first, so the first particle is looked at only when both systems have
    // one.
    if (c->ParticleCount() != a->ParticleCount() ||
        (a->ParticleCount() > 0 && c->Particles()[0].position != a->Particles()[0].position))
      differs = true;
    counts.push_back(a->ParticleCount());
  }
  EXPECT_TRUE(differs);
  // The first burst and a frame's emission, then in the whole cycle both bursts and a second's worth of the rate.
  EXPECT_GE(counts[0], 5u);
  // A rate of 30 per second gives half a particle in a frame of 1/60 second, so the burst of 5 may
  // or may not have one more beside it.
  EXPECT_LE(counts[0], 6u);
  // Counts every particle ever spawned, not those alive.
  EXPECT_EQ(a->EmittedCount(), 5u + 10u + 30u);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(counts.back(), 0u);  // all died within their longest life after the end
  EXPECT_FALSE(a->IsAlive());
}

TEST_F(WorldTest, ParticlesKeepToTheirLimitTimeAndSpace) {
  ParticleSystem* particles = Sparks(*scene, 1);
  ParticleSettings& settings = particles->Settings();
  settings.maxParticles = 8;
  // A burst of 50 against a limit of 8: the surplus is dropped.
  settings.bursts = {{0, 50}};
  settings.gravity = {0, 0};
  settings.startSpeed = {0, 0};
  // Ten seconds outlast the test, so a particle disappears only when it is removed; without speed
  // and gravity each one also stays where it spawned.
  settings.lifetime = {10, 10};
  Step();
  EXPECT_EQ(particles->ParticleCount(), 8u);

  // Time scale 0 stops a system on the game clock, not one on real time.
  clock.SetTimeScale(0);
  const float age = particles->Particles()[0].age;
  Step();
  EXPECT_EQ(particles->Particles()[0].age, age);
  // The settings are a live reference, so the change counts from the next step without restarting
  // the system.
  settings.unscaledTime = true;
  Step();
  EXPECT_GT(particles->Particles()[0].age, age);
  clock.SetTimeScale(1);

  // World-space particles stay behind when the object moves; local ones go with it.
  Bitmap frame;
  settings.startColorMin = settings.startColorMax = {1, 1, 1, 1};
  settings.startSize = {0.2f, 0.2f};
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 200), kWhite));
  // One unit to the right is the screen's edge, pixel 200.
  particles->GetTransform().SetPosition({1, 0, 0});
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 200), kWhite));
  // Applies to particles already alive: their position of 0 now counts from the object, so the
  // square covers columns 190 to 210.
  settings.worldSpace = false;
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 200), kBlack));
  EXPECT_TRUE(Near(frame.At(185, 200), kBlack));
  EXPECT_TRUE(Near(frame.At(195, 200), kWhite));  // 20 pixels across, half of it past the edge

  // Both calls are needed: Stop alone would leave the long-lived particles, and Clear alone would
  // let the emission go on.
  particles->Stop();
  particles->Clear();
  Step();
  EXPECT_EQ(particles->ParticleCount(), 0u);
  // Emit works on a stopped system and adds its particles at once, without a step.
  particles->Emit(3);
  EXPECT_EQ(particles->ParticleCount(), 3u);
}

TEST_F(WorldTest, ParticlesWhosePictureHasNotComeAreNotDrawnAsPlainSquares) {
  ParticleSystem* plain = Sparks(*scene, 1);
  ParticleSystem* pictured = Sparks(*scene, 1);
  // The test never adds this picture to the content, so the system is still waiting for it when
  // the frame is drawn.
  nlohmann::json data = {{"image", "Effects/not_here_yet.png"}};
  Fields fields(Fields::Mode::Read, data);
  pictured->Describe(fields);
  for (ParticleSystem* particles : {plain, pictured}) {
    ParticleSettings& settings = particles->Settings();
    settings.bursts = {{0, 1}};
    settings.emissionRate = 0;
    settings.gravity = {0, 0};
    settings.startSpeed = {0, 0};
    settings.lifetime = {10, 10};
    settings.startSize = {0.4f, 0.4f};
    settings.startColorMin = settings.startColorMax = {1, 1, 1, 1};
  }
  // Moved before the first step, because world-space particles keep the place where they spawn.
  // The squares are 40 pixels wide, so this one would cover columns 30 to 70, clear of the other
  // at 80 to 120.
  pictured->GetTransform().SetPosition({-0.5f, 0, 0});
  Step();
  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 200), kWhite)) << "a system without a picture draws squares";
  EXPECT_TRUE(Near(frame.At(50, 200), kBlack)) << "one waiting for its picture draws nothing yet";
}

TEST_F(WorldTest, ALineIsABandOfItsWidthWithAColourRunningAlongIt) {
  GameObject* object = scene->CreateObject("beam");
  auto* line = object->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0}, {0, 0}, {0, 1}});  // right, then up: a corner at the origin
  line->SetWidth(0.2f, 0.2f);
  line->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(5, 200), {252, 0, 3, 255}, 8));       // the start: red
  EXPECT_TRUE(Near(frame.At(100, 105), {3, 0, 252, 255}, 8));     // the end: blue
  // The colour runs by length. This pixel is 0.5 along a line of length 2, so red is 255 x 0.75 =
  // 191 and blue 255 x 0.25 = 64.
  EXPECT_TRUE(Near(frame.At(50, 200), {191, 0, 64, 255}, 8));     // a quarter of the way
  // A width of 0.2 is 20 pixels, 10 on either side of row 200: row 193 is inside and 185 is not.
  EXPECT_TRUE(Near(frame.At(50, 193), {191, 0, 64, 255}, 8));     // inside the width
  EXPECT_TRUE(Near(frame.At(50, 185), kBlack));                   // beyond it
  // The line comes from the left and turns up, so the outer corner is at the lower right, with its
  // tip at (110, 210). It is halfway along, hence equal red and blue.
  EXPECT_TRUE(Near(frame.At(108, 208), {128, 0, 128, 255}, 12));  // the mitre fills the outer corner
  EXPECT_TRUE(Near(frame.At(115, 215), kBlack));

  // In the object's space it moves with the object.
  line->SetWorldSpace(false);
  // One unit down is 100 rows, so the line's start goes from row 200 to 300.
  object->GetTransform().SetPosition({0, -1, 0});
  EXPECT_TRUE(Near(Draw().At(5, 300), {252, 0, 3, 255}, 8));
}

TEST_F(WorldTest, WorldTextIsSetByTheLayouterAndDrawnThroughTheGlyphAtlas) {
  std::ifstream file("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", std::ios::binary);
  ASSERT_TRUE(file) << "the game's font is not installed";
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  // The container and the system get pointers to these locals, so the text must be drawn while
  // they are in scope. They are destroyed in reverse order, each before the one it was built on.
  FontLibrary fonts;
  auto font = Font::FromBytes(fonts, std::move(bytes), "Mplus2-Black.otf", log);
  ASSERT_TRUE(font);
  FontStack stack(font->Face(0));
  GlyphAtlas atlas(fonts);
  TextLayouter layouter(atlas);
  container->BindInstance(&stack);
  container->BindInstance(&layouter);
  system->SetGlyphAtlas(&atlas);

  GameObject* object = scene->CreateObject("label");
  auto* text = object->AddComponent<WorldText>();
  text->SetText("HIT");
  text->SetBox({2, 1});
  text->Style().fontSize = 60;
  text->Style().horizontal = HorizontalAlignment::Center;
  text->Style().vertical = VerticalAlignment::Middle;
  text->SetColor({0, 1, 0, 1});
  const Bitmap frame = Draw();
  ASSERT_FALSE(text->Layout().quads.empty());
  EXPECT_EQ(text->Layout().lineCount, 1);
  // Green ink within the middle of the box, nothing far outside it.
  int green = 0, outside = 0;
  // The box of 2 by 1 units covers the full width and rows 150 to 249, the area counted here. The
  // check for stray ink stops at row 119, which leaves some room above the box.
  for (int y = 150; y < 250; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color8 pixel = frame.At(x, y);
      if (pixel.g > 128 && pixel.r < 60) ++green;
    }
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x)
      if (frame.At(x, y).g > 60) ++outside;
  EXPECT_GT(green, 200);
  EXPECT_EQ(outside, 0);
  // One draw call: every glyph comes from one page.
  EXPECT_EQ(system->LastDrawCalls(), 1);
}

TEST(RenderComponentsTest, TemplatesSetTheirFieldsAndWrongValuesAreFaults) {
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  for (const char* name : {"Camera", "CameraImpulse", "SpriteRenderer", "LineRenderer", "ParticleSystem", "WorldText"})
    EXPECT_NE(registry.Find(name), nullptr) << name;

  nlohmann::json data = {{"sortingLayer", "Effects"},
                         {"orderInLayer", 3},
                         {"blend", "additive"},
                         {"bursts", {{{"time", 0.25}, {"count", 7}}}},
                         {"colorOverLife", {"#FFF0A8", "#FF7A1F00"}},
                         {"startSize", {0.5, 0.75}}};
  ParticleSystem particles;
  Fields read(Fields::Mode::Read, data);
  particles.Describe(read);
  // Lists the keys that no field asked for. Being empty, it shows that every key in the data is
  // one the component knows, so a misspelt name would be noticed.
  EXPECT_TRUE(read.Unvisited().empty());
  EXPECT_EQ(particles.SortingLayerName(), "Effects");
  EXPECT_EQ(particles.OrderInLayer(), 3);
  EXPECT_EQ(particles.Blend(), BlendMode::Additive);
  ASSERT_EQ(particles.Settings().bursts.size(), 1u);
  EXPECT_EQ(particles.Settings().bursts[0].count, 7);
  EXPECT_EQ(particles.Settings().colorOverLife.size(), 2u);
  EXPECT_EQ(particles.Settings().startSize, glm::vec2(0.5f, 0.75f));

  // An unknown blend name must throw and not fall back to a default; a fresh component keeps the
  // values read above out of it.
  nlohmann::json wrong = {{"blend", "screen"}};
  ParticleSystem other;
  Fields bad(Fields::Mode::Read, wrong);
  EXPECT_ANY_THROW(other.Describe(bad));
}

}  // namespace
}  // namespace engine
