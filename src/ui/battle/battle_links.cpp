/*
 * Passes the battle screens' requests on to the current procedure, the Stelvane, its ultimate and
 * the UI system, keeping no state of its own. Pause, resume and the way home from a running stage
 * share one template that casts the current procedure to the type the stage needs. The Stelvane
 * calls share one lookup that tolerates null. Skill and item state leaves here as small structs of
 * copied values.
 */
#include "ui/battle/battle_links.hpp"

#include "battle/gameplay/game_play_system.hpp"
#include "battle/item/item_info.hpp"
#include "battle/procedures/battle_procedure.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle/procedures/training_procedure.hpp"
#include "battle/stage/stage_type.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"
#include "ui/reward/reward_received_view.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane::battle_links {

namespace {
// Calls `action` on the procedure that runs a stage of this type (the training procedure for a training
// stage, else the battle procedure) when it is the current one; false otherwise.
template <typename Action>
bool OnStageProcedure(GameProcedureSystem& procedures, StageType stageType, Action action) {
  // The two branches hand `action` different types, so callers pass generic lambdas. The result
  // says only that the procedure was found, not what the action achieved.
  if (stageType == StageType::Training) {
    // A null current procedure also casts to null and answers false.
    auto* training = dynamic_cast<TrainingProcedure*>(procedures.Current());
    if (training) action(*training);
    return training != nullptr;
  }
  auto* battle = dynamic_cast<BattleProcedure*>(procedures.Current());
  if (battle) action(*battle);
  return battle != nullptr;
}

Stelvane* StelvaneOf(const GamePlaySystem* gamePlay) {
  // The cast turns both a missing object and one of another type into null, so callers need a
  // single test.
  return gamePlay ? dynamic_cast<Stelvane*>(gamePlay->Stelvane()) : nullptr;
}
}  // namespace

bool Pause(GameProcedureSystem& procedures, StageType stageType) {
  return OnStageProcedure(procedures, stageType, [](auto& procedure) { procedure.Pause(); });
}

bool Resume(GameProcedureSystem& procedures, StageType stageType) {
  return OnStageProcedure(procedures, stageType, [](auto& procedure) { procedure.Resume(); });
}

bool BackToHome(GameProcedureSystem& procedures, StageType stageType) {
  return OnStageProcedure(procedures, stageType, [](auto& procedure) { procedure.BackToHome(); });
}

void WonBackToHome(GameProcedureSystem& procedures, bool multiplied) {
  // Counts on the win procedure being the current one; no result tells the caller otherwise.
  procedures.CurrentAs<StageWonProcedure>().BackToHome(multiplied);
}

void LoseBackToHome(GameProcedureSystem& procedures) { procedures.CurrentAs<StageLoseProcedure>().BackToHome(); }

engine::Ref<UltimateSkillMagicBase> UltimateSkill(const GamePlaySystem* gamePlay) {
  Stelvane* stelvane = StelvaneOf(gamePlay);
  return stelvane ? engine::Ref<UltimateSkillMagicBase>(stelvane->UltimateSkill())
                  : engine::Ref<UltimateSkillMagicBase>();
}

bool IsShooting(const GamePlaySystem* gamePlay) {
  Stelvane* stelvane = StelvaneOf(gamePlay);
  return stelvane && stelvane->IsShooting();
}

void SetUltimateSkillReady(const GamePlaySystem* gamePlay, bool ready) {
  if (Stelvane* stelvane = StelvaneOf(gamePlay)) stelvane->SetUltimateSkillReady(ready);
}

UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>& skill) {
  const UltimateSkillMagicBase* magic = skill.Get();
  if (!magic) return {};
  // Filled by position in the field order of UltimateSkillView. The first three are all bool, so
  // reordering them there would swap their meaning without a compile error.
  return {magic->IsInitialized(), magic->IsCoolingDown(), magic->IsReleasing(), magic->CoolDownTime(),
          magic->CoolDownInterval()};
}

bool Release(const engine::Ref<UltimateSkillMagicBase>& skill) {
  UltimateSkillMagicBase* magic = skill.Get();
  // False covers both a skill that is gone and one that refused.
  return magic && magic->ReleaseMagic();
}

std::optional<ItemEffectView> ItemOf(const ItemEffectActiveSignal& signal) {
  if (!signal.Item) return std::nullopt;
  return ItemEffectView{signal.Item->Id, signal.Item->Duration, signal.Item->IsBuff};
}

void ShowRewardFlyIn(UISystem& ui, double gold, std::optional<double> gem, glm::vec3 goldStart, glm::vec3 gemStart) {
  RewardReceivedScreenData data;
  data.GoldReward = RewardInfo{RewardType::Gold, gold};
  // Tests whether an amount was given, not its size: a gem amount of 0 still fills GemReward.
  if (gem) data.GemReward = RewardInfo{RewardType::Gem, *gem};
  data.GoldStartPos = goldStart;
  data.GemStartPos = gem ? gemStart : glm::vec3(0);
  ui.ShowScreen(RewardReceivedView::ScreenName, UITier::TierB, std::move(data));
}

}  // namespace stelvane::battle_links
