/*
 * Draws small batches through the renderer and checks single pixels of the picture read back. Most
 * tests follow one path: create textures, fill a SpriteBatch, then BeginCapture, Draw and
 * EndCapture, and compare with Near. The letterbox test goes through BeginFrame, ReadFrame and
 * Present instead, because it needs the window's bars in the picture. The rest cover texture
 * lifetime, PNG files, opening a window without a display and the mapping from window points to
 * logical pixels.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/display_error.hpp"
#include "engine/render/sprite_batch.hpp"
#include "render_fixture.hpp"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::RenderTest;
using testing_support::Tint;

constexpr RectF kWhole{0, 0, 1, 1};
constexpr Color8 kRed{255, 0, 0, 255};

TEST_F(RenderTest, UsesTheGlEsRenderer) { EXPECT_EQ(renderer->DriverName(), "opengles2"); }

TEST_F(RenderTest, BlendsAlphaAndAdditiveOverWhatIsThere) {
  Texture white = renderer->CreateTexture(Solid(4, 4, {255, 255, 255, 255}));
  SpriteBatch batch;
  batch.AddRect(&white, {0, 0, 200, 400}, kWhole, Tint(kRed), BlendMode::Alpha, {});
  // An alpha of 128 is 128/255, about 0.502: over the red this leaves 255 x 0.498 = 127 of red and
  // puts in 128 of green. The additive quad beside it keeps the full 255 of red and adds 128 of
  // blue.
  batch.AddRect(&white, {0, 0, 100, 100}, kWhole, Tint(Color8{0, 255, 0, 128}), BlendMode::Alpha, {});
  batch.AddRect(&white, {100, 0, 100, 100}, kWhole, Tint(Color8{0, 0, 255, 128}), BlendMode::Additive, {});
  // A flat quad with no texture, and a later submission in a lower layer that must end up beneath the red.
  batch.AddRect(nullptr, {0, 200, 100, 100}, kWhole, Tint(Color8{0, 0, 255, 255}), BlendMode::Alpha, {});
  batch.AddRect(&white, {100, 200, 100, 100}, kWhole, Tint(Color8{0, 255, 0, 255}), BlendMode::Alpha, {.layer = -1});
  renderer->SetBackground(Tint(Color8{0, 0, 0, 255}));
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap frame = renderer->EndCapture();
  ASSERT_EQ(frame.Size(), glm::ivec2(200, 400));
  EXPECT_TRUE(Near(frame.At(50, 50), {127, 128, 0, 255}));   // half green over red
  EXPECT_TRUE(Near(frame.At(150, 50), {255, 0, 128, 255}));  // red plus half blue
  EXPECT_TRUE(Near(frame.At(50, 250), {0, 0, 255, 255}));    // flat blue
  EXPECT_TRUE(Near(frame.At(150, 250), kRed));               // the green is beneath
  EXPECT_TRUE(Near(frame.At(100, 350), kRed));
}

TEST_F(RenderTest, LetterboxesTheScreenInAWindowOfAnotherShape) {
  // A square window: the screen is drawn at half size, centred, with black bars left and right.
  Open({200, 200});
  Texture white = renderer->CreateTexture(Solid(2, 2, {255, 255, 255, 255}));
  SpriteBatch batch;
  batch.AddRect(&white, {0, 0, 100, 400}, kWhole, Tint(kRed), BlendMode::Alpha, {});
  // Far outside the logical screen: must not reach the bars.
  batch.AddRect(&white, {-500, -500, 2000, 700}, kWhole, Tint(Color8{0, 255, 0, 255}), BlendMode::Alpha, {});
  renderer->SetBackground(Tint(Color8{0, 0, 255, 255}));
  renderer->BeginFrame();
  // The scale is the smaller of 200/200 and 200/400, so 0.5. The screen becomes 100 by 200 and the
  // 100 columns left over are split into two bars of 50.
  EXPECT_EQ(renderer->CurrentLetterbox().Viewport(), (RectI{50, 0, 100, 200}));
  renderer->Draw(batch);
  // Read before Present, because the contents of a GL back buffer are undefined after a swap.
  const Bitmap frame = renderer->ReadFrame();
  renderer->Present();
  ASSERT_EQ(frame.Size(), glm::ivec2(200, 200));
  EXPECT_TRUE(Near(frame.At(20, 100), {0, 0, 0, 255}));     // left bar
  EXPECT_TRUE(Near(frame.At(180, 100), {0, 0, 0, 255}));    // right bar
  // Frame pixels are window pixels. This one is logical ((75 - 50) x 2, 150 x 2) = (50, 300),
  // below the big quad, which ends at y = -500 + 700 = 200.
  EXPECT_TRUE(Near(frame.At(75, 150), kRed));               // left half of the screen
  EXPECT_TRUE(Near(frame.At(125, 150), {0, 0, 255, 255}));  // the background
  EXPECT_TRUE(Near(frame.At(100, 50), {0, 255, 0, 255}));   // the big quad, clipped to the screen
  EXPECT_TRUE(Near(frame.At(20, 50), {0, 0, 0, 255}));
  // Both quads share texture, blend mode and clip, so they merge; painting the background and the
  // bars is not counted.
  EXPECT_EQ(renderer->LastFrameDrawCalls(), 1);
}

TEST_F(RenderTest, ClipRectanglesCutDrawingAndSplitRuns) {
  Texture white = renderer->CreateTexture(Solid(2, 2, {255, 255, 255, 255}));
  SpriteBatch batch;
  batch.PushClip({0, 0, 100, 100});
  batch.AddRect(&white, {0, 0, 200, 200}, kWhole, Tint(kRed), BlendMode::Alpha, {});
  batch.PushClip({50, 50, 100, 100});  // nests: only 50..100 remains
  batch.AddRect(&white, {0, 0, 200, 200}, kWhole, Tint(Color8{0, 255, 0, 255}), BlendMode::Alpha, {});
  batch.PopClip();
  batch.PopClip();
  batch.AddRect(&white, {0, 300, 10, 10}, kWhole, Tint(kRed), BlendMode::Alpha, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap frame = renderer->EndCapture();
  // Texture and blend mode are the same throughout; the three calls come from the three clip
  // states: the outer rectangle, the nested one and none.
  EXPECT_EQ(renderer->LastFrameDrawCalls(), 3);
  EXPECT_TRUE(Near(frame.At(25, 25), kRed));
  EXPECT_TRUE(Near(frame.At(75, 75), {0, 255, 0, 255}));
  // Inside the second rectangle as it was pushed (50 to 150) but outside the first, so it stays
  // black only because nested clips intersect.
  EXPECT_TRUE(Near(frame.At(125, 125), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(150, 50), {0, 0, 0, 255}));
  // Both pushes have been popped, so the stack is empty and one more pop is an error.
  EXPECT_THROW(batch.PopClip(), std::logic_error);
}

TEST_F(RenderTest, DrawsIntoATargetAndWithIt) {
  Texture target = renderer->CreateTargetTexture({20, 20});
  Texture white = renderer->CreateTexture(Solid(2, 2, {255, 255, 255, 255}));
  SpriteBatch inner;
  inner.AddRect(&white, {0, 0, 10, 20}, kWhole, Tint(kRed), BlendMode::Opaque, {});
  SpriteBatch outer;
  // The batch only notes which texture to use. It can be filled before the target has any content,
  // as long as the target is drawn before this batch is.
  outer.AddRect(&target, {0, 0, 200, 400}, kWhole, Color::White(), BlendMode::Alpha, {});

  renderer->BeginCapture();
  renderer->SetTarget(&target);
  renderer->Clear(Tint(Color8{0, 255, 0, 255}));
  renderer->Draw(inner);
  // Null returns to the running capture, so the outer quad ends up in the frame that EndCapture
  // hands back.
  renderer->SetTarget(nullptr);
  renderer->Draw(outer);
  const Bitmap frame = renderer->EndCapture();
  EXPECT_TRUE(Near(renderer->Read(target).At(15, 5), {0, 255, 0, 255}));
  // The 20 by 20 target is stretched to 200 by 400, so frame pixel (40, 200) shows target pixel
  // (4, 10), in the red half, and (160, 200) shows (16, 10), where only the clear colour is.
  EXPECT_TRUE(Near(frame.At(40, 200), kRed));
  EXPECT_TRUE(Near(frame.At(160, 200), {0, 255, 0, 255}));
  // One call for each Draw; the Clear is not counted. Below, a texture not created as a target is
  // refused.
  EXPECT_EQ(renderer->LastFrameDrawCalls(), 2);
  EXPECT_THROW(renderer->SetTarget(&white), std::logic_error);
}

TEST_F(RenderTest, AlphaTexturesAreTintedByTheVertexColour) {
  Texture coverage = renderer->CreateAlphaTexture({4, 4});
  const std::vector<std::uint8_t> opaque(16, 255);
  coverage.UpdateAlpha({0, 0, 2, 4}, opaque, 2);  // left half covered, right half still clear
  SpriteBatch batch;
  batch.AddRect(&coverage, {0, 0, 200, 400}, kWhole, Tint(Color8{255, 200, 0, 255}), BlendMode::Alpha, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap frame = renderer->EndCapture();
  EXPECT_TRUE(Near(frame.At(20, 200), {255, 200, 0, 255}));
  EXPECT_TRUE(Near(frame.At(180, 200), {0, 0, 0, 255}));
  // The rectangle starts at 3 and is 2 wide, so it ends at 5 in a texture of 4.
  EXPECT_THROW(coverage.UpdateAlpha({3, 3, 2, 2}, opaque, 2), std::out_of_range);
}

TEST_F(RenderTest, YuvTexturesShowTheirColour) {
  Texture video = renderer->CreateYuvTexture({16, 16});
  // Video-range red: Y 81, U 90, V 240.
  const std::vector<std::uint8_t> y(16 * 16, 81), u(8 * 8, 90), v(8 * 8, 240);
  // Each plane comes with its bytes per row. The colour planes have half the size both ways, hence
  // 8 against 16.
  video.UpdateYuv(y.data(), 16, u.data(), 8, v.data(), 8);
  SpriteBatch batch;
  batch.AddRect(&video, {0, 0, 200, 400}, kWhole, Color::White(), BlendMode::Opaque, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Color8 pixel = renderer->EndCapture().At(100, 200);
  // The BT.601 video-range matrix gives about 254, 0, 0 for these values, and BT.709 a green of
  // about 24. The limits are loose enough for either.
  EXPECT_GT(pixel.r, 230);
  EXPECT_LT(pixel.g, 30);
  EXPECT_LT(pixel.b, 30);
}

TEST_F(RenderTest, ATextureMayOutliveItsRenderer) {
  Texture kept = renderer->CreateTexture(Solid(2, 2, kRed));
  Texture moved = renderer->CreateTexture(Solid(2, 2, kRed));
  // The move leaves three Texture objects for two textures, so the moved-from one must own nothing
  // when it is destroyed.
  Texture target = std::move(moved);
  renderer.reset();  // takes the textures' pixels with it
  // With its renderer gone, a texture must refuse an update instead of reaching for pixels that no
  // longer exist.
  EXPECT_THROW(kept.Update({0, 0, 2, 2}, Solid(2, 2, kRed)), std::logic_error);
  // Destroying them now must not free anything twice (the sanitizer build would say so).
}

TEST_F(RenderTest, ScreenshotsRoundTripThroughPng) {
  Bitmap picture(2, 2);
  // Four different pixels, one of them half transparent, so that swapped rows, columns or channels
  // or a lost alpha would show.
  picture.Set(0, 0, kRed);
  picture.Set(1, 0, {0, 255, 0, 255});
  picture.Set(0, 1, {0, 0, 255, 255});
  picture.Set(1, 1, {255, 255, 255, 128});
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "round_trip.png";
  picture.WritePng(file.string());
  std::ifstream stream(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
  const Bitmap decoded = Bitmap::Decode(bytes);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(decoded.At(x, y), picture.At(x, y)) << x << "," << y;

  // Nearest-pixel sampling would be exact too, but the point is the quadrant's colour.
  Texture texture = renderer->CreateTextureFromPng(bytes);
  SpriteBatch batch;
  batch.AddRect(&texture, {0, 0, 200, 400}, kWhole, Color::White(), BlendMode::Opaque, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap frame = renderer->EndCapture();
  // Stretched to 200 by 400, the texel centres lie at x = 50 and 150, y = 100 and 300. The points
  // checked are outside them, towards the corners, where linear filtering with clamped edges does
  // not mix neighbours.
  EXPECT_TRUE(Near(frame.At(10, 10), kRed));
  EXPECT_TRUE(Near(frame.At(190, 10), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(10, 390), {0, 0, 255, 255}));
  frame.WritePng(file.string());
  std::filesystem::remove(file);

  const std::vector<std::uint8_t> garbage{1, 2, 3, 4};
  EXPECT_THROW(renderer->CreateTextureFromPng(garbage), std::runtime_error);
  EXPECT_THROW(frame.WritePng("/nonexistent-folder/shot.png"), std::runtime_error);
}

/// Sets environment variables for one scope (each test runs in a process of its own).
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* previous = std::getenv(name);
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    _saved.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Undone in reverse, so a name set twice ends at its first value: with "0" changed to "1" and
    // then "2", the list holds "0", "1", and restoring runs "1", then "0".
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it)
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
  }

 private:
  // An empty optional means the variable did not exist and is to be unset again, which differs
  // from one that existed with an empty value.
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(Window, WithoutADisplayItSaysSo) {
  Log log;
  log.SetEnabled(false);
  for (const char* driver : {"no-such-driver", static_cast<const char*>(nullptr)}) {
    // With no driver named and no display server, the library would quietly pick its headless driver.
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", driver);
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    try {
      Window window(WindowOptions{}, log);
      // Reached only if the constructor did not throw. An exception of another type than
      // DisplayError leaves the loop and fails the test as well.
      ADD_FAILURE() << "a window opened without a display, driver " << (driver ? driver : "unnamed");
    } catch (const DisplayError& error) {
      EXPECT_NE(std::string(error.what()).find("No display"), std::string::npos) << error.what();
    }
  }
  // Asked for, drawing off screen is fine.
  ScopedEnvironment environment;
  environment.Set("SDL_VIDEODRIVER", nullptr);
  Window window(WindowOptions{.size = glm::ivec2(10, 20), .hidden = true, .headless = true}, log);
  EXPECT_EQ(window.PixelSize(), glm::ivec2(10, 20));
}

TEST_F(RenderTest, WindowPointsMapToLogicalPixels) {
  Open({100, 400});  // half as wide: the screen is shown at a quarter, centred vertically
  EXPECT_EQ(window->PixelSize(), glm::ivec2(100, 400));
  // The scale is 0.5 each way, so the screen takes up window rows 100 to 300. The point (50, 200)
  // becomes (50 / 0.5, (200 - 100) / 0.5) = (100, 200).
  const glm::vec2 middle = window->PointToLogical({50, 200});
  EXPECT_NEAR(middle.x, 100, 1e-3);
  EXPECT_NEAR(middle.y, 200, 1e-3);
  const glm::vec2 corner = window->PointToLogical({0, 100});
  EXPECT_NEAR(corner.x, 0, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
  // Points in a bar are not clamped to the screen: (50 - 100) / 0.5 = -100.
  EXPECT_LT(window->PointToLogical({50, 50}).y, 0);  // in the bar above
}

}  // namespace
}  // namespace engine
