#pragma once

#include <string_view>

#include "battle/gameplay/battle_screens.hpp"

namespace engine {
class Container;
}

namespace stelvane {

class UISystem;

/// The battle's screens as the interface opens them for the battle's flow: each call is one show or close
/// through the screen manager with the screen's own record.
class UIBattleScreens final : public BattleScreens {
 public:
  /// The manager is looked up at each call, so the adapter can be bound before the manager is made.
  explicit UIBattleScreens(engine::Container& container) : _container(container) {}

  void ShowGamePlayScreen(const StageInfo* stage) override;
  void HideGamePlayScreen() override;
  bool IsGamePlayScreenOpen() const override;
  void ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds, bool showFrame,
                         std::function<void()> onClosed) override;
  void ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) override;
  void ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived, std::function<void()> onClosed) override;
  bool ShowUltimateSkillTutorial(float fingerDegree) override;
  void CloseTutorial() override;
  void ShowWon(const StageInfo* stage, double gold, double gem) override;
  void CloseWon() override;
  void ShowLose(const StageInfo* stage, float hpRatio, double gold, std::int32_t phaseIndex) override;
  void CloseLose() override;

 private:
  UISystem& Ui() const;
  void CloseIfOpen(std::string_view screenId) const;

  engine::Container& _container;
};

}  // namespace stelvane
