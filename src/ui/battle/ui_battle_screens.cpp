#include "ui/battle/ui_battle_screens.hpp"

#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/battle/game_play_screen.hpp"
#include "ui/battle/quorath_dialog.hpp"
#include "ui/battle/quorath_hit_screen.hpp"
#include "ui/battle/revive_screen.hpp"
#include "ui/result/game_lose_screen.hpp"
#include "ui/result/game_won_screen.hpp"
#include "ui/tutorial/tutorial_screen.hpp"
#include "ui/tutorial/tutorial_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

UISystem& UIBattleScreens::Ui() const { return *_container.Resolve<UISystem>(); }

void UIBattleScreens::CloseIfOpen(std::string_view screenId) const {
  if (auto* screen = Ui().GetScreen<UIScreen>(screenId)) screen->Close();
}

void UIBattleScreens::ShowGamePlayScreen(const StageInfo* stage) {
  if (auto* screen = Ui().GetScreen<GamePlayScreen>(GamePlayScreen::ScreenName)) {
    screen->ResetState();
    return;
  }
  Ui().ShowScreen(GamePlayScreen::ScreenName, UITier::TierA, GamePlayScreenData{stage});
}

void UIBattleScreens::HideGamePlayScreen() { CloseIfOpen(GamePlayScreen::ScreenName); }

bool UIBattleScreens::IsGamePlayScreenOpen() const { return !Ui().IsScreenClosed(GamePlayScreen::ScreenName); }

void UIBattleScreens::ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds,
                                        bool showFrame, std::function<void()> onClosed) {
  Ui().ShowScreen(QuorathDialog::ScreenName, UITier::TierB,
                  QuorathDialogScreenData{videoId, dialogIds, showFrame, std::move(onClosed)});
}

void UIBattleScreens::ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) {
  Ui().ShowScreen(QuorathHitScreen::ScreenName, UITier::TierB, QuorathHitScreenData{videoId, std::move(onClosed)});
}

void UIBattleScreens::ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived,
                                 std::function<void()> onClosed) {
  Ui().ShowScreen(ReviveScreen::ScreenName, UITier::TierB,
                  ReviveScreenData{reviveCount, std::move(onRevived), std::move(onClosed)});
}

bool UIBattleScreens::ShowUltimateSkillTutorial(float fingerDegree) {
  auto* screen = Ui().GetScreen<GamePlayScreen>(GamePlayScreen::ScreenName);
  engine::RectTransform* target = screen ? screen->UUltimateSkillButton() : nullptr;
  if (!target || !target->GetGameObject().ActiveInHierarchy()) return false;
  Ui().ShowScreen(TutorialScreen::ScreenName, UITier::TierC, TutorialScreenData{target, fingerDegree});
  return true;
}

void UIBattleScreens::CloseTutorial() { CloseIfOpen(TutorialScreen::ScreenName); }

void UIBattleScreens::ShowWon(const StageInfo* stage, double gold, double gem) {
  Ui().ShowScreen(GameWonScreen::ScreenName, UITier::TierA, GameWonSreenData{stage, gold, gem});
}

void UIBattleScreens::CloseWon() { CloseIfOpen(GameWonScreen::ScreenName); }

void UIBattleScreens::ShowLose(const StageInfo* stage, float hpRatio, double gold, std::int32_t phaseIndex) {
  Ui().ShowScreen(GameLoseScreen::ScreenName, UITier::TierA, GameLoseScreenData{stage, hpRatio, gold, phaseIndex});
}

void UIBattleScreens::CloseLose() { CloseIfOpen(GameLoseScreen::ScreenName); }

}  // namespace stelvane
