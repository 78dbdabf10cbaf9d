/*
 * Brings the battle and result screens up in turn with sample values, lets frames run so that they
 * settle, checks the captions and writes a picture of each. Within a test the game and its
 * services live on from step to step, so a stored flag or an added currency still holds for the
 * screens shown after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle_screens_fixture.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "ui/battle/game_play_screen.hpp"
#include "ui/battle/game_quit_screen.hpp"
#include "ui/battle/item_effects_panel.hpp"
#include "ui/battle/quorath_dialog.hpp"
#include "ui/battle/revive_screen.hpp"
#include "ui/result/game_lose_screen.hpp"
#include "ui/result/game_won_screen.hpp"
#include "ui/result/review_screen.hpp"

namespace stelvane {
namespace {

// Each battle screen drawn by the game as it runs, into build/ui/ to be looked at beside the art. The checks
// are the ones a picture hides: every caption filled and fitting.
class BattleScreensSheet : public BattleScreensFixture {
 protected:
  void SetUp() override {
    StartGame();
    stage.StageId = 11;
    stage.StageType = StageType::Normal;
    auto phase = std::make_shared<StagePhaseInfo>();
    phase->QuorathVideo = 1;
    stage.StagePhaseList = {phase};
  }
  // Run drawn frames first: the layouts a caption is measured against are laid out as the
  // interface is drawn.
  void ExpectCaptionsFit(UIScreen& screen) {
    std::vector<engine::Label*> labels;
    screen.GetGameObject().GetComponentsInChildren(labels);
    for (engine::Label* label : labels) {
      // Takes in the parents' state as well, since a label under a hidden panel can be active
      // itself and still not be in the picture.
      if (!label->GetGameObject().ActiveInHierarchy()) continue;
      EXPECT_FALSE(label->Overflow()) << label->GetGameObject().Path() << ": " << label->Text();
    }
  }
  StageInfo stage;
};

TEST_F(BattleScreensSheet, TheBattleScreenAndItsDialogs) {
  auto* hud = Show<GamePlayScreen>(GamePlayScreen::ScreenName, UITier::TierA, GamePlayScreenData{&stage});
  ASSERT_NE(hud, nullptr);
  Part(*hud, "top/hp")->GetComponent<engine::Slider>()->SetValueWithoutNotify(0.64f);
  // Switched on by hand, as the key stays hidden with no ultimate equipped.
  Part(*hud, "ultimateSkillButton")->SetActive(true);
  Part(*hud, "ultimateSkillButton/chargedState")->SetActive(true);
  auto* items = Part(*hud, "itemEffects")->GetComponent<ItemEffectsPanel>();
  items->Show({9, 5, true});
  items->Show({5, 15, true});
  items->Show({3, 15, true});
  Frames(30, true);
  EXPECT_EQ(TextOf(*hud, "top/stageText"), "Stage 11");
  // Items 9, 5 and 3 share no entry, so each adds its own.
  EXPECT_EQ(items->Items().size(), 3u);
  ExpectCaptionsFit(*hud);
  Shot("battle_hud");

  auto* quit = Show<GameQuitScreen>(GameQuitScreen::ScreenName, UITier::TierB, GameQuitScreenData{});
  Frames(20, true);
  ExpectCaptionsFit(*quit);
  Shot("battle_quit");
  quit->Close();

  // Price and balance are set before the show; 320 gems cover the 30 asked for.
  Resolve<GlobalSetting>().ReviveGemCost = 30;
  Resolve<CurrencySystem>().Add(CurrencyType::Gem, 320, false);
  auto* revive = Show<ReviveScreen>(ReviveScreen::ScreenName, UITier::TierB, ReviveScreenData{0, {}, {}});
  Frames(80, true);
  ExpectCaptionsFit(*revive);
  Shot("battle_revive");
  revive->Close();

  auto* speech =
      Show<QuorathDialog>(QuorathDialog::ScreenName, UITier::TierB, QuorathDialogScreenData{1, {11, 12}, true, {}});
  Frames(20, true);
  ExpectCaptionsFit(*speech);
  Shot("battle_speech");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattleScreensSheet, TheResultScreens) {
  // With the flag saved the win screen comes up without the review over it, which leaves the
  // picture clear.
  Resolve<SaveSystem>().SaveBool(GameWonScreen::UIReviewFlagKey, true);
  auto* won = Show<GameWonScreen>(GameWonScreen::ScreenName, UITier::TierA, GameWonSreenData{&stage, 1250, 12});
  ASSERT_NE(won, nullptr);
  Seconds(1.5);
  Frames(10, true);
  ExpectCaptionsFit(*won);
  Shot("result_won");
  won->Close();
  // Without the flag the same win brings the review up by itself, which is why it is fetched below
  // rather than shown.
  Resolve<SaveSystem>().DeleteKey(GameWonScreen::UIReviewFlagKey);
  won = Show<GameWonScreen>(GameWonScreen::ScreenName, UITier::TierA, GameWonSreenData{&stage, 1250, 12});
  Seconds(1.5);
  Frames(10, true);
  auto* review = Ui().GetScreen<ReviewScreen>(ReviewScreen::ScreenName);
  ASSERT_NE(review, nullptr);
  ExpectCaptionsFit(*review);
  Shot("result_review");
  // Both are closed before the next show, so that the lose screen is drawn with neither of them
  // over or under it.
  review->Close();
  won->Close();

  auto* lost =
      Show<GameLoseScreen>(GameLoseScreen::ScreenName, UITier::TierA, GameLoseScreenData{&stage, 0.4f, 380, 0});
  ASSERT_NE(lost, nullptr);
  Seconds(1.5);
  Frames(10, true);
  ExpectCaptionsFit(*lost);
  Shot("result_lost");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stelvane
