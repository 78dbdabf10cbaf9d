/*
 * Builds one screen out of the shared widget templates, lets the game draw it, and checks both the
 * widgets' state and the picture. Because the game is not started, the test itself loads the
 * texts, sets the balances and the badge count, and starts the timer before it draws. The saved
 * image is then read back, and two of its pixels confirm that an enabled and a disabled button
 * look different.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/format.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/storage/files.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "ui/common_notice.hpp"
#include "ui/countdown_timer.hpp"
#include "ui/currency_board.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_screen.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {
namespace {

// Adds nothing of its own; it is there because the manager only keeps a template that has a screen
// on its root.
class SheetScreen final : public UIScreen {};

// Every shared widget on one screen, drawn by the game as it runs: counters, buttons (one greyed, one with a
// badge), a countdown and the toast above them. The picture goes to build/ui/ to be looked at.
class WidgetSheet : public UiHostFixture {
 protected:
  WidgetSheet() { startGame = false; }
};

TEST_F(WidgetSheet, DrawsTheSharedWidgetsOnAScreen) {
  // Each child starts from a shared template through base, and set overrides single fields by
  // path, such as the caption's text key. The badge is nested in the claim button so that it moves
  // with it.
  AddTemplate("UI/Test/WidgetSheet.prefab", R"(rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
components: {SheetScreen: {}}
children:
  gold: {base: UI/Common/GoldBoard.prefab, rect: {anchorMin: [0, 1], anchorMax: [0, 1], anchoredPosition: [200, -80]}}
  gems: {base: UI/Common/GemBoard.prefab, rect: {anchorMin: [0, 1], anchorMax: [0, 1], anchoredPosition: [560, -80]}}
  claim:
    base: UI/Common/Button.prefab
    rect: {anchoredPosition: [-260, 200], sizeDelta: [320, 140]}
    set: {caption.LocaleText.key: UI/Common/Claim}
    children:
      badge: {base: UI/Common/RedPoint.prefab, set: {RedPoint.redPointType: MainSignInEntrance}}
  later:
    base: UI/Common/Button.prefab
    rect: {anchoredPosition: [100, 200], sizeDelta: [320, 140]}
    set: {Image.sprite: UI/Kit/button_secondary.png, caption.LocaleText.key: UI/Common/Later}
  locked:
    base: UI/Common/Button.prefab
    rect: {anchoredPosition: [-80, 0], sizeDelta: [320, 140]}
    set: {caption.LocaleText.key: UI/Common/Locked}
  timer: {base: UI/Common/CountdownTimer.prefab, rect: {anchoredPosition: [0, -180]}}
)");
  Start([](engine::ComponentRegistry& registry) { registry.Register<SheetScreen>("SheetScreen"); });
  auto& texts = Resolve<LocalizationSystem>();
  texts.InitializeLanguage();
  // Texts arrive over some frames. They must be in before the notice below asks for its text, and
  // before the labels are checked for being empty.
  ASSERT_TRUE(RunUntil([&] { return texts.IsLoaded(); }));
  Resolve<CurrencySystem>().Add(CurrencyType::Gold, 12500, false);
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 320, false);
  // A count of one is what turns on the badge's redPointObject, checked further down.
  Resolve<RedPointSystem>().SetRedPointCount(RedPointType::MainSignInEntrance, 0, 1);

  UISystem& ui = Ui();
  ui.ShowScreen("Test/WidgetSheet", UITier::TierA);
  ASSERT_TRUE(RunUntil([&] { return !ui.IsLoading("Test/WidgetSheet"); }));
  auto* screen = ui.GetScreen<SheetScreen>("Test/WidgetSheet");
  ASSERT_NE(screen, nullptr);
  engine::GameObject& root = screen->GetGameObject();
  // Each board names its own currency, so the same loop fills both with the balances added above.
  for (const char* board : {"gold", "gems"}) {
    auto* counter = root.Find(board)->GetComponent<CurrencyBoard>();
    counter->Init(Resolve<CurrencySystem>().Get(counter->GetCurrencyType()));
  }
  root.Find("locked")->GetComponent<UIButton>()->SetInteractable(false);
  // 205 seconds, which the label must still show as 03:25 after the 40 frames below.
  root.Find("timer")->GetComponent<CountdownTimer>()->StartOnRemainTime(3 * 60 + 25);
  // The notice goes on TierB so that it draws over the sheet on TierA. Nothing waits for it to
  // load; the frames that follow give it time to come up.
  ui.ShowScreen(std::string(CommonNotice::ScreenName), UITier::TierB,
                CommonNoticeScreenData{texts.GetText("UI/Common/Loading")});
  Frames(40, true);

  std::vector<engine::Label*> labels;
  // Searches only below the sheet's root, so the notice's own text is not part of these checks.
  root.GetComponentsInChildren(labels);
  for (engine::Label* label : labels) {
    EXPECT_FALSE(label->Text().empty()) << label->GetGameObject().Path();
    EXPECT_FALSE(label->Overflow()) << label->GetGameObject().Path() << ": " << label->Text();
  }
  EXPECT_EQ(root.Find("timer/timeText")->GetComponent<engine::Label>()->Text(), "03:25");
  EXPECT_TRUE(root.Find("claim/badge/redPointObject")->ActiveSelf());

  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "ui";
  std::filesystem::create_directories(shots);
  host->Screenshot(shots / "widgets.png");
  const std::string png = engine::Files::Read(shots / "widgets.png").value();
  // The file is read into a string of raw bytes, which the decoder takes as unsigned bytes with a
  // length.
  const engine::Bitmap shot = engine::Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
  // The face of the "Claim" button is the kit's gold; the greyed one is not.
  const engine::Color8 claim = shot.At(200, 780), locked = shot.At(340, 930);
  // The sampled pixels are fixed positions in the picture, so moving a button in the template or
  // changing the screen's size means choosing new ones.
  EXPECT_GT(claim.r, 200);
  EXPECT_LT(claim.b, 120);
  // Grey has nearly equal red and blue: 150 and 130 differ by 20 and pass, while a gold of 230 and
  // 60 differs by 170 and fails.
  EXPECT_LT(std::abs(locked.r - locked.b), 40) << "grey";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
