/*
 * Takes a template from text to pixels: the content folder supplies the picture, the template
 * library resolves a prefab built on another, the instantiator makes the objects in the fixture's
 * scene, and stepped frames let the picture load before a frame is drawn and sampled.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "engine/render/render_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/template.hpp"
#include "world_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::WorldTest;

TEST_F(WorldTest, TemplatesBuildDrawnObjectsWhosePicturesLoadByAddress) {
  AddContent("GamePlay/Minions/mender.png", PngBytes(Bitmap(50, 50, {0, 255, 0, 255})));
  // Called for its side effects: it makes the catalogue after the picture is in the manifest, and
  // binds the sprite library before any renderer is built.
  Library();
  ComponentRegistry components;
  RegisterRenderComponents(components);
  TemplateLibrary templates;
  templates.Add("GamePlay/MinionBase.prefab", R"(
children:
  body:
    transform: {position: [0.5, 0]}
    components:
      SpriteRenderer: {sortingLayer: Enemy, orderInLayer: 2}
  sparks:
    components:
      ParticleSystem: {seed: 9, emissionRate: 0, bursts: [{time: 0, count: 4}], lifetime: [100, 100], blend: additive}
)");
  templates.Add("GamePlay/Minion_7.prefab", R"(
base: GamePlay/MinionBase.prefab
set: {body.SpriteRenderer.image: GamePlay/Minions/mender.png}
)");
  Instantiator instantiator(*scene, components, templates);
  GameObject* minion = instantiator.Instantiate("GamePlay/Minion_7.prefab", nullptr);
  auto* body = minion->Find("body")->GetComponent<SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  // Layers count from 0 in the fixture's list: Background 0, Default 1, Enemy 2.
  EXPECT_EQ(body->SortingLayerIndex(), 2);
  EXPECT_EQ(body->Image(), "GamePlay/Minions/mender.png");
  ASSERT_TRUE(StepUntil([&] { return body->GetSprite() != nullptr; }));
  auto* sparks = minion->Find("sparks")->GetComponent<ParticleSystem>();
  // The burst gives 4, and with no emission and a lifetime of 100 the count does not depend on how
  // many frames the load took.
  EXPECT_EQ(sparks->ParticleCount(), 4u);
  EXPECT_EQ(sparks->Blend(), BlendMode::Additive);

  // Half a unit to the right of the origin, 50 pixels across.
  const Bitmap frame = Draw();
  // The square is centred on x = 150 and covers 125 to 175, so 180 already shows the clear colour.
  EXPECT_TRUE(Near(frame.At(150, 200), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(180, 200), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
