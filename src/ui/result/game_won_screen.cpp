/*
 * Shows a won stage's gold and gems on the shared result screen, with the video of its last phase.
 * OnShow keeps the record and calls Begin; the reveal later calls back into OnRewardShown, which
 * may open the review screen on top.
 */
#include "ui/result/game_won_screen.hpp"

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "framework/constants/constant.hpp"
#include "framework/save/save_system.hpp"
#include "ui/battle/battle_links.hpp"
#include "ui/result/review_screen.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {
// The video of the stage's last phase: the freed Quorath's own follow-up for a Quorath of the second kind,
// or the phase's video where that follow-up is missing.
std::optional<std::int32_t> LastVideo(const StageInfo& stage) {
  // A stage without phases, or with an empty last slot, has no video to offer.
  if (stage.StagePhaseList.empty() || !stage.StagePhaseList.back()) return std::nullopt;
  const StagePhaseInfo& last = *stage.StagePhaseList.back();
  if (stage.QuorathInfo && stage.QuorathInfo->QuorathType == 1 && last.QuorathNextVideo) return last.QuorathNextVideo;
  return last.QuorathVideo;
}
}  // namespace

void GameWonScreen::Describe(engine::Fields& fields) {
  // The gem widgets are members of the base but bound only here.
  GameResultScreen::Describe(fields);
  fields.Object("gemIcon", _gemIcon);
  fields.Object("txtGem", _txtGem);
}

void GameWonScreen::OnShow(const ScreenData& data) {
  GameResultScreen::OnShow(data);
  const auto* record = DataAs<GameWonSreenData>(data);
  if (!record) return;
  // Stored before Begin, because OnRewardShown reads the stage from this copy during the reveal.
  _gameWonScreenData = *record;
  Begin({record->StageInfo, record->RewardGold, record->RewardGem},
        record->StageInfo ? LastVideo(*record->StageInfo) : std::nullopt);
}

void GameWonScreen::OnRewardShown() {
  const StageInfo* stage = _gameWonScreenData.StageInfo;
  // The presence of the key is what counts, not its value.
  if (!stage || _saveSystem->HasKey(UIReviewFlagKey)) return;
  const bool secondKind = stage->QuorathInfo && stage->QuorathInfo->QuorathType == 1;
  const std::int32_t from = secondKind ? Constant::ReviewShowStageForUserB : Constant::ReviewShowStageForUserA;
  // The threshold itself qualifies: with a limit of 5, stage 5 opens the review and stage 4 does
  // not.
  if (stage->StageId < from) return;
  GetUISystem().ShowScreen(ReviewScreen::ScreenName, UITier::TierB);
  // Saved as soon as the review opens, whatever the player does there, so later wins do not ask
  // again.
  _saveSystem->SaveBool(UIReviewFlagKey, true);
}

void GameWonScreen::GoHome(bool multiplied) { battle_links::WonBackToHome(*_gameProcedureSystem, multiplied); }

}  // namespace stelvane
