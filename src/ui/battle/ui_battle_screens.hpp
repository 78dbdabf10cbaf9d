/*
 * Implements the battle's screen interface on top of the screen manager, so that battle code can
 * open and close screens without including any UI header. Its one field is the injected manager.
 */
#pragma once

#include "battle/gameplay/battle_screens.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

class UISystem;

/// The battle's screens as the screen manager opens them, for the battle's flow.
class UIBattleScreens final : public BattleScreens {
 public:
  void ShowGamePlayScreen(const StageInfo* stage) override;
  void HideGamePlayScreen() override;
  bool IsGamePlayScreenOpen() const override;
  void ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds, bool showFrame,
                         std::function<void()> onClosed) override;
  void ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) override;
  void ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived, std::function<void()> onClosed) override;
  // True only when the tutorial was opened; false when there is no visible button to point at.
  bool ShowUltimateSkillTutorial(float fingerDegree) override;
  void CloseTutorial() override;
  void ShowWon(const StageInfo* stage, double gold, double gem) override;
  void CloseWon() override;
  void ShowLose(const StageInfo* stage, float hpRatio, double gold, std::int32_t phaseIndex) override;
  void CloseLose() override;
  void ShowTrainingLevel(std::int32_t level) override;
  void ShowTrainingEnd(std::int32_t currentLevel, std::int32_t latestMaxLevel, double profitPerMinute) override;

 private:
  // Closes the screen if the manager has it and does nothing otherwise, so closing twice does no
  // harm.
  void Close(std::string_view screenId);

  Injected<UISystem> _uiSystem;
};

}  // namespace stelvane
