#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/camera_impulse.hpp"
#include "engine/render/texture.hpp"
#include "world_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::WorldTest;

constexpr Color8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(WorldTest, CameraConvertsBetweenWorldScreenAndViewport) {
  main->GetTransform().SetPosition({1, 2, 0});
  EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 100);
  EXPECT_FLOAT_EQ(main->Aspect(), 0.5f);
  struct Case {
    glm::vec2 world, screen;
  };
  for (const Case& c :
       {Case{{1, 2}, {100, 200}}, Case{{2, 3}, {200, 100}}, Case{{0, 0}, {0, 400}}, Case{{1.5f, 1}, {150, 300}}}) {
    const glm::vec2 screen = main->WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
    const glm::vec2 back = main->ScreenToWorld(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
  const RectF bounds = main->WorldBounds();
  EXPECT_EQ(bounds, (RectF{0, 0, 2, 4}));

  // The right half of the top half of the screen: the same four units of height in 200 pixels.
  main->SetViewport({0.5f, 0, 0.5f, 0.5f});
  EXPECT_EQ(main->PixelRect(), (RectF{100, 0, 100, 200}));
  EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 50);
  const glm::vec2 centre = main->WorldToScreen({1, 2});
  EXPECT_NEAR(centre.x, 150, 1e-3);
  EXPECT_NEAR(centre.y, 100, 1e-3);
  const glm::vec2 corner = main->WorldToViewport({0, 4});
  EXPECT_NEAR(corner.x, 0, 1e-4);
  EXPECT_NEAR(corner.y, 0, 1e-4);
  const glm::vec2 world = main->ViewportToWorld({1, 1});
  EXPECT_NEAR(world.x, 2, 1e-4);
  EXPECT_NEAR(world.y, 0, 1e-4);

  // With a target texture the texture is the surface.
  main->SetViewport({0, 0, 1, 1});
  main->SetTargetTexture(system->CreateTargetTexture({64, 32}));
  EXPECT_EQ(main->SurfaceSize(), glm::ivec2(64, 32));
  EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 8);
}

TEST_F(WorldTest, SortingLayersThenOrderInLayerDecideWhatCovers) {
  // Three squares over one another at the origin; submitted in the opposite order of how they must stack.
  SpriteRenderer* player = Square("player", {0, 0}, kRed);
  player->SetSortingLayer("Player");
  SpriteRenderer* enemy = Square("enemy", {0.3f, 0}, kGreen);
  enemy->SetSortingLayer("Enemy");
  enemy->SetOrderInLayer(100);  // a high order does not lift it out of its layer
  SpriteRenderer* back = Square("back", {0.6f, 0}, kBlue);
  back->SetSortingLayer("Enemy");
  back->SetOrderInLayer(-1);
  SpriteRenderer* unknown = Square("unknown", {-0.3f, 0}, kBlack);
  unknown->SetSortingLayer("NoSuchLayer");  // drawn on Default, beneath the enemy layer
  EXPECT_EQ(unknown->SortingLayerIndex(), 1);

  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(110, 200), kRed));  // the player covers everything
  EXPECT_TRUE(Near(frame.At(140, 200), kRed));
  EXPECT_TRUE(Near(frame.At(155, 200), kGreen));  // order 100 covers order -1 in the same layer
  EXPECT_TRUE(Near(frame.At(185, 200), kBlue));
  EXPECT_TRUE(Near(frame.At(30, 200), kBlack));
  EXPECT_TRUE(Near(frame.At(85, 200), kRed));

  // Raising the green square into the player's layer above it puts it on top.
  enemy->SetSortingLayer("Effects");
  EXPECT_TRUE(Near(Draw().At(110, 200), kGreen));
}

TEST_F(WorldTest, AdditiveSpritesAddToWhatIsBeneath) {
  Square("red", {0, 0}, kRed, 200);
  SpriteRenderer* glow = Square("glow", {0.5f, 0}, {0, 0, 255, 255});
  glow->SetSortingLayer("Effects");
  glow->SetBlend(BlendMode::Additive);
  glow->SetColor({1, 1, 1, 0.5f});
  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(150, 200), {255, 0, 128, 255}));
  EXPECT_TRUE(Near(frame.At(80, 200), kRed));
}

TEST_F(WorldTest, DrawsWithTheTransformAndMirrors) {
  // A picture whose left half is red and right half green, scaled to two units wide, turned a quarter.
  Bitmap picture(2, 1);
  picture.Set(0, 0, kRed);
  picture.Set(1, 0, kGreen);
  GameObject* object = scene->CreateObject("halves");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(renderer->CreateTexture(picture)), {0.5f, 0.5f}, 1));
  object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // a unit a pixel, halved: 1 by 0.5 units
  Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(75, 200), kRed, 40));
  EXPECT_TRUE(Near(frame.At(125, 200), kGreen, 40));
  sprite->SetFlipX(true);
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(75, 200), kGreen, 40));
  sprite->SetFlipX(false);
  object->GetTransform().SetLocalRotation(90);  // counter-clockwise: the left half now points down
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(100, 225), kRed, 40));
  EXPECT_TRUE(Near(frame.At(100, 175), kGreen, 40));
}

TEST_F(WorldTest, ACameraDrawsIntoATextureThatASpriteShows) {
  // The preview camera stands far away and sees only layer 3, where a green square is.
  GameObject* previewObject = scene->CreateObject("preview");
  previewObject->GetTransform().SetPosition({-10, -10, 0});
  auto* preview = previewObject->AddComponent<Camera>();
  preview->SetOrthographicSize(1);
  preview->SetCullingMask(1u << 3);
  preview->SetClearColor({0, 0, 1, 1});
  preview->SetDepth(5);  // a higher depth than the main camera, yet drawn first since it has a target
  auto target = system->CreateTargetTexture({64, 64});
  preview->SetTargetTexture(target);
  SpriteRenderer* subject = Square("subject", {-10.5f, -10}, kGreen);
  subject->GetGameObject().SetLayer(3);
  main->SetCullingMask(1u << 0);

  // The main camera shows the texture as a 2 by 2 unit sprite at the origin.
  GameObject* screen = scene->CreateObject("screen");
  auto* shown = screen->AddComponent<SpriteRenderer>();
  shown->SetSprite(Sprite::FromTexture(target, {0.5f, 0.5f}, 32));
  const Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(60, 200), kGreen));  // the left half of the picture: the square
  EXPECT_TRUE(Near(frame.At(160, 200), kBlue));  // the right half: the preview's clear colour
  EXPECT_TRUE(Near(frame.At(100, 50), kBlack));  // the main camera's own clear colour around it
  const Bitmap picture = renderer->Read(*target);
  EXPECT_TRUE(Near(picture.At(16, 32), kGreen));
  EXPECT_TRUE(Near(picture.At(48, 32), kBlue));
  EXPECT_EQ(system->LastDrawCalls(), 2);
}

TEST_F(WorldTest, CamerasDrawByDepthEachIntoItsOwnViewport) {
  Square("left", {-0.5f, 0}, kRed);
  // An overlay on the right half of the screen; depth, not the order of switching on, decides which comes last.
  main->SetDepth(1);
  GameObject* overlayObject = scene->CreateObject("overlay");
  overlayObject->GetTransform().SetPosition({-0.5f, 0, 0});  // centred on the red square
  auto* overlay = overlayObject->AddComponent<Camera>();
  overlay->SetOrthographicSize(2);
  overlay->SetViewport({0.5f, 0, 0.5f, 1});
  overlay->SetClearColor({0, 0, 1, 1});
  overlay->SetDepth(2);
  Bitmap frame = Draw();
  EXPECT_TRUE(Near(frame.At(60, 200), kRed));    // the main camera's view of the square
  EXPECT_TRUE(Near(frame.At(150, 200), kRed));   // the overlay's view, centred in its half
  EXPECT_TRUE(Near(frame.At(110, 100), kBlue));  // the overlay's clear colour, inside its viewport only
  EXPECT_TRUE(Near(frame.At(90, 100), kBlack));  // the main camera's
  // Below the main camera, the overlay is covered by the main camera's clear.
  overlay->SetDepth(0);
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(110, 100), kBlack));
  // An overlay that does not clear draws over what is there.
  overlay->SetDepth(2);
  overlay->SetClears(false);
  frame = Draw();
  EXPECT_TRUE(Near(frame.At(110, 100), kBlack));
  EXPECT_TRUE(Near(frame.At(150, 200), kRed));
}

TEST_F(WorldTest, CullsByLayerMaskAndView) {
  SpriteRenderer* inside = Square("inside", {0, 0}, kRed);
  Square("outside", {5, 0}, kRed);
  SpriteRenderer* edge = Square("edge", {1.45f, 0}, kRed);  // half of it in view
  Draw();
  EXPECT_EQ(system->LastItemCount(), 2u);
  main->SetCullingMask(~(1u << 4));
  inside->GetGameObject().SetLayer(4);
  Draw();
  EXPECT_EQ(system->LastItemCount(), 1u);
  edge->SetEnabled(false);
  Draw();
  EXPECT_EQ(system->LastItemCount(), 0u);
}

TEST_F(WorldTest, ThousandSpritesOfOneAtlasPageAreOneDrawCall) {
  Bitmap a(8, 8, kRed), b(16, 4, kGreen);
  const Sprite& first = Library().Add("a.png", a);
  const Sprite& second = Library().Add("b.png", b);
  ASSERT_EQ(first.texture, second.texture);  // both on the first page
  for (int i = 0; i < 1000; ++i) {
    GameObject* object = scene->CreateObject("s" + std::to_string(i));
    object->GetTransform().SetPosition({(i % 40) * 0.05f - 1, (i / 40) * 0.15f - 1.9f, 0});
    object->AddComponent<SpriteRenderer>()->SetSprite(i % 2 ? first : second);
  }
  Draw();
  EXPECT_EQ(system->LastItemCount(), 1000u);
  EXPECT_EQ(system->LastDrawCalls(), 1);
  // One sprite of its own texture in the middle of the order splits nothing below or above it in layer order.
  Square("lone", {0, 0}, kBlue)->SetSortingLayer("Effects");
  Draw();
  EXPECT_EQ(system->LastDrawCalls(), 2);
}

TEST_F(WorldTest, RenderersThatAreOffCostNothing) {
  GameObject* group = scene->CreateObject("group");
  for (int i = 0; i < 1000; ++i) {
    GameObject* object = scene->CreateObject("s" + std::to_string(i), group);
    object->AddComponent<SpriteRenderer>()->SetSprite(Library().Add("a.png", Bitmap(4, 4, kRed)));
  }
  EXPECT_EQ(registry->RendererCount(), 1000u);
  Step();
  EXPECT_EQ(scene->UpdatingCount(), 0u);  // sprites have no update
  group->SetActive(false);
  EXPECT_EQ(registry->RendererCount(), 0u);
  Step();
  Draw();
  EXPECT_EQ(system->LastItemCount(), 0u);
  EXPECT_EQ(registry->Renderers().size(), 0u);
  group->SetActive(true);
  Draw();
  EXPECT_EQ(system->LastItemCount(), 1000u);
  // Destroyed ones leave the registry too.
  scene->Destroy(group);
  Step();
  EXPECT_EQ(registry->RendererCount(), 0u);
}

TEST_F(WorldTest, ImageAddressesLoadThroughTheLibraryOnALaterFrame) {
  AddContent("Pics/small.png", PngBytes(Bitmap(10, 10, kRed)));
  AddContent("Pics/large.png", PngBytes(Bitmap(600, 20, kGreen)));
  AddContent("Pics/broken.png", "not a picture");
  AddContent("Pics/icon.png", PngBytes(Bitmap(6, 6, kBlue)));
  EXPECT_EQ(Library().FindSprite("Pics/icon.png"), nullptr);  // starts the load
  ASSERT_TRUE(StepUntil([&] { return Library().FindSprite("Pics/icon.png") != nullptr; }));
  GameObject* object = scene->CreateObject("pic");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetImage("Pics/small.png");
  EXPECT_EQ(sprite->GetSprite(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return sprite->GetSprite() != nullptr; }));
  ASSERT_NE(sprite->GetSprite(), nullptr);
  EXPECT_EQ(sprite->GetSprite()->size, glm::vec2(10, 10));
  EXPECT_EQ(Library().AtlasPageCount(), 1);

  // A large picture gets a texture of its own; the smaller page stays as it was.
  auto* large = scene->CreateObject("large")->AddComponent<SpriteRenderer>();
  large->SetImage("Pics/large.png");
  ASSERT_TRUE(StepUntil([&] { return large->GetSprite() != nullptr; }));
  ASSERT_NE(large->GetSprite(), nullptr);
  EXPECT_EQ(large->GetSprite()->texture->Size(), glm::ivec2(600, 20));

  // A second load of a known address still answers on a later frame, not inside the call.
  const Sprite* again = nullptr;
  Library().Load("Pics/small.png", object->GetHandle(), [&](const Sprite* s) { again = s; });
  EXPECT_EQ(again, nullptr);
  Step();
  EXPECT_NE(again, nullptr);

  // The interface asks by address and gets the sprite once it has loaded, with a grey copy at the same place.
  EXPECT_EQ(Library().FindSprite("Pics/small.png"), Library().Find("Pics/small.png"));
  const Sprite* small = Library().Find("Pics/small.png");
  ASSERT_NE(small->greyTexture, nullptr);
  EXPECT_NE(small->greyTexture, small->texture);
  EXPECT_EQ(small->greyTexture->Size(), small->texture->Size());

  // Bad bytes leave the renderer empty and say so, and a switch of address wins over the load in flight.
  std::vector<std::string> errors;
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  sprite->SetImage("Pics/broken.png");
  sprite->SetImage("Pics/small.png");
  ASSERT_TRUE(StepUntil([&] { return catalogue->PendingCount() == 0; }));
  ASSERT_NE(sprite->GetSprite(), nullptr);
  EXPECT_EQ(sprite->GetSprite()->size, glm::vec2(10, 10));
  auto* broken = scene->CreateObject("broken")->AddComponent<SpriteRenderer>();
  broken->SetImage("Pics/broken.png");
  ASSERT_TRUE(StepUntil([&] { return catalogue->PendingCount() == 0; }));
  Step();
  EXPECT_EQ(broken->GetSprite(), nullptr);
  EXPECT_EQ(errors.size(), 1u);  // decoded, and refused, once
}

TEST_F(WorldTest, AnImpulseShakesTheCameraAndDiesDownToRest) {
  auto* impulse = main->GetGameObject().AddComponent<CameraImpulse>();
  impulse->Generate({0.03f, 0.01f});
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    Step(0.01);
    const glm::vec2 offset = main->ViewCentre();
    largest = std::max(largest, std::abs(offset.x));
    // The shake stays on the impulse's line.
    EXPECT_NEAR(offset.y * 3, offset.x, 1e-5);
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_FALSE(impulse->Shaking());
  EXPECT_EQ(main->ViewCentre(), glm::vec2(0, 0));

  // With a seeded source the direction repeats.
  Random one(7), two(7);
  impulse->Generate(0.02f, one);
  Step(0.01);
  const glm::vec2 first = impulse->Offset();
  for (int i = 0; i < 60; ++i) Step(0.01);
  impulse->Generate(0.02f, two);
  Step(0.01);
  EXPECT_EQ(impulse->Offset(), first);
  EXPECT_NE(first, glm::vec2(0, 0));
}

}  // namespace
}  // namespace engine
