/*
 * Paints widget sprites in code, draws widgets with the real renderer off screen and checks single
 * pixels of the captured frame. RoundedBox makes the pictures, which SetUp adds under the
 * addresses the templates name, so no image files are needed. Each test fills a scene, has
 * WidgetDrawer turn it into a SpriteBatch, draws that batch between BeginCapture and EndCapture,
 * and probes the bitmap by canvas position.
 */
#include "engine/render/bitmap.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/font.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_mask.hpp"
#include "engine/widgets/text_service.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/widget_components.hpp"
#include "engine/widgets/widget_drawer.hpp"
#include "widget_fixture.hpp"

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

/// A rounded box with an ink outline, a face over a darker lip and a glossy top: a button or a panel to slice.
Bitmap RoundedBox(int size, int radius, Color8 face, Color8 gloss, Color8 lip, Color8 ink, int outline) {
  // The size must be at least twice the radius, or the clamps below get a lower bound above their
  // upper one.
  Bitmap picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded rectangle inset by the radius.
      const float cx =
          std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
      const float cy =
          std::clamp(static_cast<float>(y) + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - static_cast<float>(radius);
      if (d > 0) continue;
      Color8 colour = face;
      // Tested before the bands, so the ink runs unbroken round the edge. With size 128, radius 32
      // and outline 7, the middle row has d = -6.5 at x = 6, which is ink, and -7.5 at x = 7,
      // which is not. Inside the ink, rows up to 51 are gloss, 52 to 92 face and the rest lip.
      if (d > -outline) {
        colour = ink;
      } else if (y > size * 0.72f) {
        colour = lip;
      } else if (y < size * 0.4f) {
        colour = gloss;
      }
      picture.Set(x, y, colour);
    }
  }
  return picture;
}

Color8 Hex(std::uint32_t rgb) {
  // Each cast keeps the low eight bits, so 0x160F3A becomes red 22, green 15 and blue 58, opaque.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
          255};
}

class KitPictureTest : public WidgetTest {
 protected:
  // FAIL and ASSERT_TRUE return from this function, and a fatal failure here makes GoogleTest skip
  // the test body, which would otherwise use null pointers.
  void SetUp() override {
    try {
      window = std::make_unique<Window>(WindowOptions{.title = "kit",
                                                      .logicalSize = {1080, 1920},
                                                      .size = glm::ivec2(540, 960),
                                                      .hidden = true,
                                                      .headless = true},
                                        log);
    } catch (const std::exception& error) {
      // The tests run with the off-screen video driver, so a window can always be made.
      FAIL() << "cannot open a window to draw the kit in: " << error.what();
    }
    renderer = std::make_unique<Renderer>(*window, log, RendererOptions{.vsync = false});
    sprites = std::make_unique<SpriteLibrary>(*renderer);
    const Color8 ink = Hex(0x160F3A);
    // The four numbers are the slicing borders. Each is wider than its box's radius, 40 against 32
    // here, so the rounded corners keep their shape when the box stretches.
    sprites->Add("UI/Kit/primary.png", RoundedBox(128, 32, Hex(0xFFB52E), Hex(0xFFD75A), Hex(0xC96A14), ink, 7),
                 {40, 40, 40, 40});
    sprites->Add("UI/Kit/secondary.png", RoundedBox(128, 32, Hex(0x3590F5), Hex(0x5DB6FF), Hex(0x1F4FB8), ink, 7),
                 {40, 40, 40, 40});
    sprites->Add("UI/Kit/panel.png", RoundedBox(160, 52, Hex(0x2B2470), Hex(0x453BA0), Hex(0x2B2470), ink, 7),
                 {60, 60, 60, 60});
    sprites->Add("UI/Kit/well.png", RoundedBox(64, 22, Hex(0x1C1750), Hex(0x1C1750), Hex(0x1C1750), ink, 5),
                 {24, 24, 24, 24});
    sprites->Add("UI/Kit/bar.png", RoundedBox(64, 22, Hex(0x27C9C0), Hex(0x9FF3FF), Hex(0x27C9C0), ink, 5),
                 {24, 24, 24, 24});
    container.BindInstance<SpriteSource>(sprites.get());

    std::ifstream in("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", std::ios::binary);
    // A font file that cannot be opened throws nothing here and reads as zero bytes; the assertion
    // below stops the setup if no font comes out.
    font =
        Font::FromBytes(fonts, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "primary", log);
    ASSERT_TRUE(font);
    text.SetFonts("default", FontStack(font->Face(0)));
    container.BindInstance(&text);
    RegisterWidgetComponents(registry);
    library.Add("UI/Kit/Button.prefab", R"(
rect: {sizeDelta: [360, 150]}
components:
  Image: {sprite: UI/Kit/primary.png, type: sliced}
  Button: {}
children:
  label:
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, -30]}
    components:
      Label: {text: Claim, fontSize: 64, horizontal: center, vertical: middle, outlineWidth: 0.2, raycastTarget: false}
)");
    // The pixel checks depend on these numbers. The sheet is centred on the canvas, claim spans x
    // -400 to -40 and y 75 to 225, and fill is 0.7 of the 700 wide well less 16: 474 wide, from x
    // -342 to 132.
    library.Add("UI/Kit/Sheet.prefab", R"(
rect: {sizeDelta: [960, 900]}
components:
  Image: {sprite: UI/Kit/panel.png, type: sliced}
children:
  title:
    rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [-80, 120], anchoredPosition: [0, -40]}
    components:
      Label: {text: "Upgrade <color=#FFC83D>Fire Ball</color>", fontSize: 58, horizontal: center, vertical: middle, outlineWidth: 0.2}
  claim:
    base: UI/Kit/Button.prefab
    rect: {anchoredPosition: [-220, 150]}
  later:
    base: UI/Kit/Button.prefab
    rect: {anchoredPosition: [220, 150]}
    set: {}
  locked:
    base: UI/Kit/Button.prefab
    rect: {anchoredPosition: [0, -30]}
  progress:
    rect: {sizeDelta: [700, 70], anchoredPosition: [0, -250]}
    components:
      Image: {sprite: UI/Kit/well.png, type: sliced}
    children:
      fill:
        rect: {anchorMin: [0, 0], anchorMax: [0.7, 1], sizeDelta: [-16, -16]}
        components:
          Image: {sprite: UI/Kit/bar.png, type: sliced}
      count:
        rect: {anchorMin: [0, 0], anchorMax: [1, 1]}
        components:
          Label: {text: 14 / 20, fontSize: 44, horizontal: center, vertical: middle, outlineWidth: 0.2}
)");
  }

  // The renderer is built on the window and the sprites on the renderer; members are destroyed in
  // reverse, so each goes before what it uses.
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SpriteLibrary> sprites;
  FontLibrary fonts;
  std::shared_ptr<Font> font;
  // Members initialise in declaration order, so fonts must precede atlas, atlas precede text, and
  // registry and library precede instantiator.
  GlyphAtlas atlas{fonts};
  TextService text{atlas};
  ComponentRegistry registry;
  TemplateLibrary library;
  Instantiator instantiator{scene, registry, library};
};

TEST_F(KitPictureTest, ASheetOfTheKitDrawsItsPartsInPlace) {
  GameObject* sheet = instantiator.Instantiate("UI/Kit/Sheet.prefab", root);
  sheet->Find("later")->GetComponent<Image>()->SetSpriteAddress("UI/Kit/secondary.png");
  sheet->Find("later/label")->GetComponent<Label>()->SetText("Later");
  sheet->Find("locked")->GetComponent<Image>()->SetGreyed(true);
  sheet->Find("locked/label")->GetComponent<Label>()->SetText("Locked");
  sheet->Find("locked/label")->GetComponent<Label>()->SetColor({0.8f, 0.8f, 0.85f, 1});

  WidgetDrawer drawer(*renderer, events.Screen(), &text);
  SpriteBatch batch;
  drawer.Draw(scene, batch);
  renderer->SetBackground({0.07f, 0.08f, 0.25f, 1});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap picture = renderer->EndCapture();
  const std::string path = ::testing::TempDir() + "widgets_kit.png";
  picture.WritePng(path);
  std::cout << "picture: " << path << "\n";

  // The panel spans canvas (-480, -450) to (480, 450), so screen x 60 to 1020 and y 510 to 1410.
  auto at = [&](glm::vec2 canvas) {
    // Canvas positions count from the centre with y up, pixels from the top left with y down, in
    // logical pixels and not the window's: canvas (0, 460) is pixel (540, 500).
    return picture.At(static_cast<int>(540 + canvas.x), static_cast<int>(960 - canvas.y));
  };
  auto near = [](Color8 a, Color8 b) {
    // Alpha is ignored. The background and the ink differ by at most 6 in a channel, so this
    // cannot tell those two apart.
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
  };
  EXPECT_TRUE(near(at({0, -400}), Hex(0x2B2470))) << "the panel's face";
  EXPECT_TRUE(near(at({0, 460}), {18, 20, 64, 255})) << "the background above the panel";
  EXPECT_TRUE(near(at({-220 - 150, 150 - 20}), Hex(0xFFB52E))) << "the primary button's face, beside its label";
  EXPECT_TRUE(near(at({220 + 150, 150 - 20}), Hex(0x3590F5))) << "the secondary button's face";
  // The panel behind is (43, 36, 112), far from grey, so a button that was not drawn would fail
  // here too.
  const Color8 grey = at({150, -30 - 20});
  EXPECT_TRUE(std::abs(grey.r - grey.b) < 4 && std::abs(grey.r - grey.g) < 4) << "the locked button is colourless";
  EXPECT_TRUE(near(at({-300, -250 + 20}), Hex(0x9FF3FF)) || near(at({-300, -250 + 20}), Hex(0x27C9C0)))
      << "the bar's fill";
  EXPECT_TRUE(near(at({300, -250 + 20}), Hex(0x1C1750))) << "the empty part of the bar";
  // The label draws white with an ink outline somewhere across the button's middle.
  int white = 0, ink = 0;
  // This row stays clear of the button's own outline near x -400 and -40, so the ink counted comes
  // from the text.
  for (int x = -320; x < -120; ++x) {
    const Color8 c = at({static_cast<float>(x), 150});
    white += c.r > 235 && c.g > 235 && c.b > 235;
    ink += near(c, Hex(0x160F3A));
  }
  EXPECT_GT(white, 10);
  EXPECT_GT(ink, 10);
  // The sheet holds 11 graphics: six images and five labels.
  EXPECT_GT(drawer.LastGraphicCount(), 10);
}

TEST_F(KitPictureTest, MasksClipAndCanvasGroupsFadeWhatIsBelowThem) {
  GameObject* view = Box("view", nullptr, {200, 200}, {0, 500});
  view->AddComponent<RectMask>();
  // The mask spans x -100 to 100 and the image -300 to 300, so the probes at 90 and 110 both lie
  // on the image and only the mask separates them.
  GameObject* wide = ImageBox("wide", view, {600, 100});
  wide->GetComponent<Image>()->SetColor({1, 0, 0, 1});
  GameObject* faded = Box("faded", nullptr, {200, 200}, {0, -500});
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = Box("inner", faded, {200, 200});
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  ImageBox("white", inner, {200, 200});

  WidgetDrawer drawer(*renderer, events.Screen(), &text);
  SpriteBatch batch;
  drawer.Draw(scene, batch);
  // Over black the faded white stands alone: 255 * 0.5 * 0.5 is about 64.
  renderer->SetBackground({0, 0, 0, 1});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap picture = renderer->EndCapture();
  auto at = [&](glm::vec2 canvas) {
    return picture.At(static_cast<int>(540 + canvas.x), static_cast<int>(960 - canvas.y));
  };
  EXPECT_EQ(at({90, 500}).r, 255) << "inside the mask";
  EXPECT_EQ(at({110, 500}).r, 0) << "outside the mask";
  EXPECT_NEAR(at({0, -500}).g, 64, 3) << "two groups at half alpha leave a quarter";
}

}  // namespace
}  // namespace engine
