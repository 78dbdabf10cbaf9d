/*
 * Draws the ad and purchase sheets into captured pictures from a hidden window and checks colours
 * at chosen points. Most points are derived from the sheets' own tappable rectangles, so they
 * follow a button when the layout moves. Touches go in as pointer events through sheets.Frame, and
 * the choices come back through the callbacks given to each sheet. The tests that expect a choice
 * call DeliverAnswers before they read it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "platform/local/ad_sheet.hpp"
#include "platform/local/purchase_sheet.hpp"
#include "platform/local/sheet_look.hpp"
#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

/// The sheets drawn on the game's logical screen, off screen. Set STELVANE_SHEET_PICTURES to a folder to keep
/// the pictures and look at them.
class SheetPictureTest : public testing::PlatformTest {
 protected:
  // The base goes first: it attaches the listener that fills errors, so errors logged while the
  // window and renderer are made are kept too.
  void SetUp() override {
    PlatformTest::SetUp();
    // The window is half the logical size, yet captures come out at 1080 by 1920, so the tests
    // give pixel positions in logical units.
    window = std::make_unique<engine::Window>(
        engine::WindowOptions{
            .title = "sheets", .logicalSize = {1080, 1920}, .size = glm::ivec2{540, 960}, .hidden = true},
        log);
    renderer = std::make_unique<engine::Renderer>(*window, log, engine::RendererOptions{.vsync = false});
    // This colour takes the place of the game behind the sheets; the tests tell a covering sheet
    // from a dimming one by how much of it remains.
    renderer->SetBackground(SheetLook::kCloud);
  }
  void TearDown() override {
    // The renderer was built on a reference to the window, so it has to go first.
    renderer.reset();
    window.reset();
    PlatformTest::TearDown();
  }

  engine::Bitmap Picture(const char* name) {
    renderer->BeginCapture();
    sheets.Draw(*renderer, {1080, 1920});
    engine::Bitmap picture = renderer->EndCapture();
    if (const char* keep = std::getenv("STELVANE_SHEET_PICTURES"))
      picture.WritePng((std::filesystem::path(keep) / name).string());
    return picture;
  }

  // Picks a pixel by fractions of a box: with x 100, width 200 and fx 0.2 it reads column 140.
  // Fractions away from the middle can hit a button's face instead of its label.
  static engine::Color8 At(const engine::Bitmap& picture, const engine::RectF& rect, float fx = 0.5f, float fy = 0.5f) {
    return picture.At(static_cast<int>(rect.x + rect.width * fx), static_cast<int>(rect.y + rect.height * fy));
  }

  /// Pixels of a box that are nearly white: the text written there.
  static int WhitePixels(const engine::Bitmap& picture, const engine::RectF& box) {
    int count = 0;
    // The right and bottom edges are left out, and the whole box has to lie inside the picture, as
    // no coordinate is clamped here.
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y)
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
        const engine::Color8 pixel = picture.At(x, y);
        if (pixel.r > 235 && pixel.g > 235 && pixel.b > 235) ++count;
      }
    return count;
  }

  static engine::RectF RectOf(const std::vector<TappableRect>& rects, const std::string& name) {
    for (const TappableRect& rect : rects)
      if (rect.name == name) return rect.rect;
    // A missing name marks the test as failed but lets it run on with an empty rectangle, so later
    // colour checks may fail as a consequence.
    ADD_FAILURE() << "no " << name;
    return {};
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(SheetPictureTest, TheHouseAdCoversTheScreenWithItsCountdownAndCloseButton) {
  bool earned = false;
  sheets.Open(std::make_unique<AdSheet>(AdFormat::Rewarded, 5, glm::vec2{1080, 1920}, [&](bool e) { earned = e; }));
  // Of the 5 seconds about 3.5 remain, which the sheet shows rounded up as 4.
  Watch(1.5);
  const engine::Bitmap picture = Picture("ad_sheet.png");
  ASSERT_EQ(picture.Size(), glm::ivec2(1080, 1920));
  const engine::RectF close = RectOf(sheets.TappableRects(), AdSheet::kClose);
  const engine::Color8 button = At(picture, close, 0.2f, 0.6f);
  EXPECT_GT(button.r, 200);
  EXPECT_LT(button.g, 110);
  // Nothing of the game shows through.
  const engine::Color8 bottom = picture.At(540, 1900);
  EXPECT_LT(bottom.r, 60);
  EXPECT_GT(WhitePixels(picture, {300, 410, 480, 300}), 500);    // the countdown
  EXPECT_GT(WhitePixels(picture, {100, 1440, 880, 110}), 1000);  // "Reward in 4"
  // Closing before the countdown ends must answer that no reward was earned.
  Tap(AdSheet::kClose);
  sheets.DeliverAnswers();
  EXPECT_FALSE(earned);
  // The streamed part is evaluated only when the check fails, and then errors holds at least one
  // line, so front() is valid.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SheetPictureTest, ThePurchaseSheetShowsTheOfferOverTheGameAndAnswersItsButtons) {
  std::vector<bool> answers;
  // Both openings push into the same list, so its order tells which sheet gave which answer.
  auto open = [&] {
    sheets.Open(std::make_unique<PurchaseSheet>(PurchaseSheet::Offer{"Gem pouch", "120 gems", "$4.99"},
                                                glm::vec2{1080, 1920}, [&](bool yes) { answers.push_back(yes); }));
  };
  open();
  const engine::Bitmap picture = Picture("purchase_sheet.png");
  const auto rects = sheets.TappableRects();
  const engine::RectF confirm = RectOf(rects, PurchaseSheet::kConfirm);
  const engine::Color8 face = At(picture, confirm, 0.1f, 0.7f);
  EXPECT_GT(face.r, 220);
  EXPECT_GT(face.g, 140);
  EXPECT_LT(face.b, 90);
  const engine::Color8 cancel = At(picture, RectOf(rects, PurchaseSheet::kCancel), 0.1f, 0.7f);
  EXPECT_GT(cancel.b, 200);
  EXPECT_GT(WhitePixels(picture, {confirm.x, confirm.y, confirm.width, confirm.height - 12}), 300);  // "Buy"
  // The game stays visible, dimmed, above the sheet.
  const engine::Color8 above = picture.At(540, 200);
  // The two bounds belong together: above 40 the backdrop is not blacked out, and below the plain
  // background it is dimmed.
  EXPECT_GT(above.b, 40);
  // The look's channels run from 0 to 1, hence the factor 255 to compare them with an 8-bit pixel.
  EXPECT_LT(above.b, SheetLook::kCloud.b * 255);

  Tap(PurchaseSheet::kCancel);
  open();
  Tap(PurchaseSheet::kConfirm);
  sheets.DeliverAnswers();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SheetPictureTest, ATouchCountsOnlyWhenPressedAndReleasedOnTheSameButton) {
  std::vector<bool> answers;
  sheets.Open(std::make_unique<PurchaseSheet>(PurchaseSheet::Offer{"Gems", "", "$0.99"}, glm::vec2{1080, 1920},
                                              [&](bool yes) { answers.push_back(yes); }));
  const auto rects = sheets.TappableRects();
  const engine::RectF confirm = RectOf(rects, PurchaseSheet::kConfirm);
  const engine::RectF cancel = RectOf(rects, PurchaseSheet::kCancel);
  // Ten pixels in from the top left corner puts each point well inside its button.
  const glm::vec2 onConfirm{confirm.x + 10, confirm.y + 10}, onCancel{cancel.x + 10, cancel.y + 10};
  // Press on one button and release on the other, all in one frame: neither may answer.
  const std::vector<engine::PointerEvent> slide{{engine::PointerPhase::Down, onConfirm},
                                                {engine::PointerPhase::Move, onCancel},
                                                {engine::PointerPhase::Up, onCancel}};
  sheets.Frame(1.0 / 60, slide);
  const std::vector<engine::PointerEvent> outside{{engine::PointerPhase::Down, {540, 100}},
                                                  {engine::PointerPhase::Up, {540, 100}}};
  sheets.Frame(1.0 / 60, outside);
  // A press and release beside the buttons does not dismiss the sheet either.
  EXPECT_TRUE(sheets.Active());
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace stelvane::platform
