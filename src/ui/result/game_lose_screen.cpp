/*
 * Keeps the lost stage's record, picks the video of the phase it was lost in and hands both to the
 * shared Begin, with no gem reward.
 */
#include "ui/result/game_lose_screen.hpp"

#include "battle/stage/stage_info.hpp"
#include "ui/battle/battle_links.hpp"

namespace stelvane {

void GameLoseScreen::OnShow(const ScreenData& data) {
  GameResultScreen::OnShow(data);
  const auto* record = DataAs<GameLoseScreenData>(data);
  if (!record) return;
  _gameLoseScreenData = *record;
  std::optional<std::int32_t> video;
  if (const StageInfo* stage = record->StageInfo) {
    const auto& phases = stage->StagePhaseList;
    // With three phases, indices 0 to 2 pass; otherwise the video stays unset and Begin loads
    // none.
    if (record->PhaseIndex >= 0 && record->PhaseIndex < static_cast<std::int32_t>(phases.size()) &&
        phases[record->PhaseIndex]) {
      video = phases[record->PhaseIndex]->QuorathVideo;
    }
  }
  Begin({record->StageInfo, record->RewardGold, std::nullopt}, video);
}

void GameLoseScreen::GoHome(bool) { battle_links::LoseBackToHome(*_gameProcedureSystem); }

}  // namespace stelvane
