/*
 * Checks the home screen in a booted game: its slide in and out, its currency counters, its tabs
 * and the look of its drawn pictures, plus two pure helpers for the countdown and the banner. The
 * tests start from BootHome, which waits until home is ready and takes the boss videos out of
 * play, then drive the screen through its parts or through ShowScreen and Close. Positions are
 * read as anchored positions, so a slide is judged by where its groups come to rest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/storage/files.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/resources/asset_state.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/stamina_system.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "spell_screens_fixture.hpp"
#include "ui/currency_board.hpp"
#include "ui/home/main_screen.hpp"
#include "ui/home/stamina_point_board.hpp"
#include "ui/magic/magic_item.hpp"
#include "ui/magic/magic_panel.hpp"
#include "ui/magic/magic_upgrade_screen.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {
namespace {

// Fractions of a second are dropped: 125.7 becomes 125, which is 2 minutes and 5 seconds. Minutes
// do not roll over into hours, so 6000 seconds read 100:00.
TEST(StaminaCountdown, ShowsMinutesAndSecondsOfTheTimeToTheNextPoint) {
  EXPECT_EQ(StaminaPointBoard::FormatRemain(125.7f), "02:05");
  EXPECT_EQ(StaminaPointBoard::FormatRemain(6000), "100:00");
  EXPECT_EQ(StaminaPointBoard::FormatRemain(0.4f), "00:00");
}

// A root of 1080 scales the banner by 1080 / 1000, so its height grows from 400 to 432. A root of
// 900 does not shrink it; the banner keeps its size and is wider than the root.
TEST(SpellBanner, WidensToTheRootAndKeepsItsShape) {
  EXPECT_EQ(MagicPanel::FitBanner(1000, 400, 1080), (std::array<float, 2>{1080, 432}));
  EXPECT_EQ(MagicPanel::FitBanner(1000, 400, 900), (std::array<float, 2>{1000, 400})) << "a narrower root";
}

class MainScreenTest : public SpellScreensFixture {
 protected:
  static constexpr std::string_view kId = MainScreen::ScreenName;

  // The assertion ends only this helper, not the test that called it, so tests that need home
  // check it again.
  void BootHome() {
    Boot();
    // Home() is null until the screen exists, hence the test before IsReady.
    ASSERT_TRUE(RunUntil([&] { return Home() && Home()->IsReady(); }));
    // The boss videos are not downloaded yet, so home shows the boss's figure in their place.
    auto& videos = Resolve<VideoSystem>();
    for (const auto& phase : Resolve<StageSystem>().CurrentStageInfo()->StagePhaseList) {
      for (const auto& id : {phase->QuorathVideo, phase->QuorathNextVideo, phase->HitVideo}) {
        // An id may be unset and a lookup may find no video; both are passed over.
        if (auto video = id ? videos.GetVideo(*id) : nullptr) videos.SetVideoState(*video, AssetState::None);
      }
    }
  }
  // Looked up afresh on each call, because closing and showing may change what the manager
  // returns.
  MainScreen* Home() { return Ui().GetScreen<MainScreen>(kId); }
  engine::GameObject& Part(const char* path) {
    engine::GameObject* part = Home()->GetGameObject().Find(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  float Y(const char* path) { return Part(path).GetTransformAs<engine::RectTransform>().AnchoredPosition().y; }
  float X(const char* path) { return Part(path).GetTransformAs<engine::RectTransform>().AnchoredPosition().x; }
};

TEST_F(MainScreenTest, IsReadyOnlyOnceTheSlideHasSettledWhateverTheTimeScale) {
  BootHome();
  Home()->Close();
  ASSERT_TRUE(RunUntil([&] { return Ui().IsScreenClosed(kId); }));
  // With game time stopped, the slide can finish only if it runs on unscaled time.
  host->GetContainer().Resolve<engine::FrameClock>()->SetTimeScale(0);
  MainScreen* home = Open<MainScreen>(kId, UITier::TierA);
  ASSERT_NE(home, nullptr) << (errors.empty() ? "" : errors.front());
  EXPECT_FALSE(home->IsReady());
  // The slide must still be running after 0.3 seconds and be over after 0.6, which pins its length
  // between the two without fixing it exactly.
  Seconds(0.3);
  EXPECT_FALSE(home->IsReady());
  Seconds(0.3);
  EXPECT_TRUE(home->IsReady());
  // These are the resting places; the interrupted slide below must end on the same numbers.
  EXPECT_FLOAT_EQ(Y("top"), -150);
  EXPECT_FLOAT_EQ(X("homePanel/left"), 110);
  EXPECT_FLOAT_EQ(Y("homePanel/homBottom"), 310);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A close in the middle of the slide-in, and a show in the middle of the slide-out: the groups still come to
// rest where the template puts them.
TEST_F(MainScreenTest, AnInterruptedSlideLeavesTheGroupsWhereTheyBelong) {
  BootHome();
  Home()->Close();
  ASSERT_TRUE(RunUntil([&] { return Ui().IsScreenClosed(kId); }));
  MainScreen* home = Open<MainScreen>(kId, UITier::TierA);
  ASSERT_NE(home, nullptr);
  // A full slide takes longer than 0.3 seconds, so 0.2 lands in the middle of it.
  Seconds(0.2);
  home->Close();
  Seconds(0.2);
  Ui().ShowScreen(kId, UITier::TierA);
  Frames(2);
  // The close either finished or is cut short by the new show; either way the new slide ends on screen.
  home = Home();
  ASSERT_NE(home, nullptr);
  Seconds(0.2);
  home->Close();
  // Long enough for the slide-out to finish, so the last show starts from a closed screen.
  Seconds(0.7);
  EXPECT_TRUE(Ui().IsScreenClosed(kId));
  Ui().ShowScreen(kId, UITier::TierA);
  ASSERT_TRUE(RunUntil([&] { return Home() && Home()->IsReady(); }));
  // Had an interrupted slide taken a halfway position for its resting place, the error would
  // remain here after a full, undisturbed slide.
  EXPECT_FLOAT_EQ(Y("top"), -150);
  EXPECT_FLOAT_EQ(Y("bottom"), 100);
  EXPECT_FLOAT_EQ(Y("homePanel/center"), -870);
  EXPECT_FLOAT_EQ(X("homePanel/left"), 110);
  EXPECT_FLOAT_EQ(X("homePanel/right"), -110);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainScreenTest, CountersStartBelowTheBalancesByTheStashedReward) {
  BootHome();
  SetGold(1000);
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 40, true);
  // Read back after the grant, so the test does not depend on how many gems a new game starts
  // with.
  const double gems = Resolve<CurrencySystem>().Get(CurrencyType::Gem);
  Resolve<RewardSystem>().StashRewardForUI(RewardType::Gold, 120);
  Resolve<RewardSystem>().StashRewardForUI(RewardType::Gem, 3);
  // Home shows again, as it does when the player comes back from a won battle.
  Ui().ShowScreen(kId, UITier::TierA);
  // No frame is run after the show, so this is the value the counter starts from: 1000 less the
  // stashed 120.
  EXPECT_DOUBLE_EQ(Part("top/goldBoard").GetComponent<CurrencyBoard>()->Shown(), 880);
  EXPECT_DOUBLE_EQ(Part("top/gemBoard").GetComponent<CurrencyBoard>()->Shown(), gems - 3);
  const auto& stash = Resolve<RewardSystem>().GetStashUIReward();
  // A missing stash and one with both amounts at zero count alike.
  EXPECT_TRUE(!stash || (stash->Gold == 0 && stash->Gem == 0)) << "the stash is spent";
  EXPECT_EQ(Part("homePanel/homBottom/startButton/pill/txtConsumeSp").GetComponent<engine::Label>()->Text(), "x5");
  EXPECT_EQ(Part("homePanel/center/ribbon/levelText").GetComponent<engine::Label>()->Text(), "Stage 1");
}

TEST_F(MainScreenTest, TheSpellsTabClearsItsNewsAndBuildsACellForEverySpell) {
  BootHome();
  // Raised first, so that the zero expected below proves the tab cleared it.
  Resolve<RedPointSystem>().SetRedPointCount(RedPointType::MagicNotice, 0, 1);
  MainScreen* home = Home();
  Part("bottom/tabs/magicToggle").GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(2);
  EXPECT_TRUE(home->IsMagicPanelActive());
  EXPECT_TRUE(Part("bg").ActiveSelf());
  EXPECT_FALSE(Part("homePanel").ActiveSelf());
  EXPECT_EQ(Resolve<RedPointSystem>().GetRedPointCount(RedPointType::MagicNotice, 0), 0);
  auto* panel = Part("magicPanel").GetComponent<MagicPanel>();
  // The three groups together must account for the whole spell list; a spell left out or built
  // twice would change the sum.
  EXPECT_EQ(panel->PrimaryItems().size() + panel->SecondaryItems().size() + panel->UltimateSkillItems().size(),
            Magic().GetMagicList().size());
  ASSERT_NE(home->FirstPrimaryMagic(), nullptr);
  // The first spell is the player's from the start; a tap on its picture opens its upgrade dialog.
  panel->PrimaryItems().front()->GetGameObject().Find("upgradeButton")->GetComponent<UIButton>()->TriggerButtonClick();
  EXPECT_TRUE(RunUntil([&] { return !Ui().IsScreenClosed(MagicUpgradeScreen::ScreenName); }));

  Part("bottom/tabs/homeToggle").GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(2);
  EXPECT_FALSE(Part("bg").ActiveSelf());
  EXPECT_FALSE(home->IsMagicPanelActive());
  EXPECT_TRUE(Part("homePanel").ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane

namespace stelvane {
namespace {

// Home and the upgrade dialog as the game draws them; the pictures go to build/ui/ to be looked at beside the
// game's reference art.
TEST_F(MainScreenTest, DrawsHomeAndTheUpgradeDialog) {
  BootHome();
  SetGold(18400);
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 360, true);
  Resolve<RedPointSystem>().SetRedPointCount(RedPointType::MagicNotice, 0, 1);
  MainScreen* home = Home();
  ASSERT_NE(home, nullptr);
  Frames(30, true);
  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "ui";
  std::filesystem::create_directories(shots);
  host->Screenshot(shots / "home.png");

  std::vector<engine::Label*> labels;
  home->GetGameObject().GetComponentsInChildren(labels);
  for (engine::Label* label : labels) {
    // A label under a hidden parent is not in the picture, so its fit does not matter.
    if (!label->GetGameObject().ActiveInHierarchy()) continue;
    EXPECT_FALSE(label->Overflow()) << label->GetGameObject().Path() << ": " << label->Text();
  }
  // Reads the written file back, so the colours are judged on the saved picture itself.
  const std::string png = engine::Files::Read(shots / "home.png").value();
  const engine::Bitmap shot = engine::Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
  // The face of Start is the kit's gold, and the sky behind the entrances is night, not black.
  const engine::Color8 start = shot.At(300, 1650), sky = shot.At(300, 420);
  // Gold means much red and little blue. For the sky, blue must beat red and also exceed 40, since
  // black would have every channel at zero.
  EXPECT_GT(start.r, 200);
  EXPECT_LT(start.b, 120);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.b, 40);

  Part("bottom/tabs/magicToggle").GetComponent<engine::Toggle>()->SetIsOn(true);
  Frames(30, true);
  host->Screenshot(shots / "spells.png");

  ASSERT_NE(
      Open<MagicUpgradeScreen>(MagicUpgradeScreen::ScreenName, UITier::TierB, MagicUpgradeScreenData{&Spell(1), {}}),
      nullptr);
  Ui().GetScreen<MagicUpgradeScreen>(MagicUpgradeScreen::ScreenName)
      ->GetGameObject()
      .Find("dialog/upgradeButton")
      ->GetComponent<UIButton>()
      ->TriggerButtonClick();
  Frames(40, true);
  host->Screenshot(shots / "upgrade.png");
  // The click makes a real purchase, so the picture shows the dialog after the step from level 1
  // to 2.
  EXPECT_EQ(Spell(1).CurrentLevel, 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
