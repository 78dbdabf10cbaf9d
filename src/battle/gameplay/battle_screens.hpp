#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace stelvane {

class StageInfo;

/// The battle's screens as its flow opens them: the battle screen, the boss's dialogs and hit video, the
/// revive offer, the ultimate-skill pointer and the two results. The actions handed over may be called
/// late, after the battle they belong to was left; the flow checks for that itself.
class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  /// Opens the battle screen, or marks the open one as in play again.
  virtual void ShowGamePlayScreen(const StageInfo* stage) = 0;
  virtual void HideGamePlayScreen() = 0;
  virtual bool IsGamePlayScreenOpen() const = 0;
  virtual void ShowQuorathDialog(std::int32_t videoId, const std::vector<std::int32_t>& dialogIds, bool showFrame,
                                 std::function<void()> onClosed) = 0;
  virtual void ShowQuorathHit(std::int32_t videoId, std::function<void()> onClosed) = 0;
  virtual void ShowRevive(std::int32_t reviveCount, std::function<void()> onRevived,
                          std::function<void()> onClosed) = 0;
  /// Points at the battle screen's ultimate-skill button; false when that button is not there to point at.
  virtual bool ShowUltimateSkillTutorial(float fingerDegree) = 0;
  virtual void CloseTutorial() = 0;
  virtual void ShowWon(const StageInfo* stage, double gold, double gem) = 0;
  virtual void CloseWon() = 0;
  virtual void ShowLose(const StageInfo* stage, float hpRatio, double gold, std::int32_t phaseIndex) = 0;
  virtual void CloseLose() = 0;

  // Training: the level on the battle screen and the result, which closes itself.
  /// Shows the level being fought on the open battle screen; nothing when it is not open.
  virtual void ShowTrainingLevel(std::int32_t level) { (void)level; }
  virtual void ShowTrainingEnd(std::int32_t currentLevel, std::int32_t latestMaxLevel, double profitPerMinute) {
    (void)currentLevel, (void)latestMaxLevel, (void)profitPerMinute;
  }
};

}  // namespace stelvane
