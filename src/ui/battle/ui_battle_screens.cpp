/*
 * Translates the battle's requests into calls on the screen manager. The Show methods pack their
 * arguments into the screen's data record and name its tier, and the close calls look the screen
 * up and do nothing when it is not there. No state is kept here: whether a screen is open is asked
 * of the manager each time, and results come back through the callbacks in the records.
 */
#include "ui/battle/ui_battle_screens.hpp"

#include "engine/widgets/rect_transform.hpp"
#include "ui/battle/game_play_screen.hpp"
#include "ui/battle/quorath_dialog.hpp"
#include "ui/battle/quorath_hit_screen.hpp"
#include "ui/battle/revive_screen.hpp"
#include "ui/result/game_lose_screen.hpp"
#include "ui/result/game_won_screen.hpp"
#include "ui/training/training_end_screen.hpp"
#include "ui/tutorial/tutorial_screen.hpp"
#include "ui/tutorial/tutorial_screen_data.hpp"
#include "ui/ui_screen.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void UIBattleScreens::Close(std::string_view screenId) {
  // Calls the screen's own Close, which is virtual, so a screen that overrides it still does its
  // closing work.
  if (UIScreen* screen = _uiSystem->GetScreen<UIScreen>(screenId)) screen->Close();
}

void UIBattleScreens::ShowGamePlayScreen(const StageInfo* stage) {
  // A screen that is already there is reset in place instead of being opened twice; `stage` goes
  // only to a newly opened one.
  if (GamePlayScreen* open = _uiSystem->GetScreen<GamePlayScreen>(GamePlayScreen::ScreenName)) {
    open->ResetState();
    return;
  }
  _uiSystem->ShowScreen(GamePlayScreen::ScreenName, UITier::TierA, GamePlayScreenData{stage});
}

void UIBattleScreens::HideGamePlayScreen() { Close(GamePlayScreen::ScreenName); }

bool UIBattleScreens::IsGamePlayScreenOpen() const { return !_uiSystem->IsScreenClosed(GamePlayScreen::ScreenName); }

void UIBattleScreens::ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds,
                                        bool showFrame, std::function<void()> onClosed) {
  _uiSystem->ShowScreen(QuorathDialog::ScreenName, UITier::TierB,
                        QuorathDialogScreenData{videoId, dialogIds, showFrame, std::move(onClosed)});
}

void UIBattleScreens::ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) {
  _uiSystem->ShowScreen(QuorathHitScreen::ScreenName, UITier::TierB,
                        QuorathHitScreenData{videoId, std::move(onClosed)});
}

void UIBattleScreens::ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived,
                                 std::function<void()> onClosed) {
  // Both callbacks have the same type, so swapping them would still compile and would report a
  // revive as a loss.
  _uiSystem->ShowScreen(ReviveScreen::ScreenName, UITier::TierB,
                        ReviveScreenData{reviveCount, std::move(onRevived), std::move(onClosed)});
}

bool UIBattleScreens::ShowUltimateSkillTutorial(float fingerDegree) {
  GamePlayScreen* screen = _uiSystem->GetScreen<GamePlayScreen>(GamePlayScreen::ScreenName);
  engine::RectTransform* button = screen ? screen->UUltimateSkillButton() : nullptr;
  // No button on screen (no ultimate skill equipped, or the screen is not up): nothing to point at.
  if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
  TutorialScreenData data;
  data.Target = button;
  data.FingerDegree = fingerDegree;
  _uiSystem->ShowScreen(TutorialScreen::ScreenName, UITier::TierC, data);
  return true;
}

void UIBattleScreens::CloseTutorial() { Close(TutorialScreen::ScreenName); }

void UIBattleScreens::ShowWon(const StageInfo* stage, double gold, double gem) {
  // Gold and gem are both doubles and are matched by position alone.
  _uiSystem->ShowScreen(GameWonScreen::ScreenName, UITier::TierA, GameWonSreenData{stage, gold, gem});
}

void UIBattleScreens::CloseWon() { Close(GameWonScreen::ScreenName); }

void UIBattleScreens::ShowLose(const StageInfo* stage, float hpRatio, double gold, std::int32_t phaseIndex) {
  _uiSystem->ShowScreen(GameLoseScreen::ScreenName, UITier::TierA,
                        GameLoseScreenData{stage, hpRatio, gold, phaseIndex});
}

void UIBattleScreens::CloseLose() { Close(GameLoseScreen::ScreenName); }

void UIBattleScreens::ShowTrainingLevel(std::int32_t level) {
  // Without a gameplay screen the level is dropped, not kept for later.
  if (GamePlayScreen* screen = _uiSystem->GetScreen<GamePlayScreen>(GamePlayScreen::ScreenName)) {
    screen->UpdateStageText(level);
  }
}

void UIBattleScreens::ShowTrainingEnd(std::int32_t currentLevel, std::int32_t latestMaxLevel, double profitPerMinute) {
  _uiSystem->ShowScreen(TrainingEndScreen::ScreenName, UITier::TierB,
                        TrainingEndScreenData{currentLevel, latestMaxLevel, profitPerMinute});
}

}  // namespace stelvane
