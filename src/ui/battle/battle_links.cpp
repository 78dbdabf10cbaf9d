#include "ui/battle/battle_links.hpp"

#include "battle/procedures/battle_procedure.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle/item/item_info.hpp"
#include "battle/stage/stage_type.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"
#include "ui/reward/reward_received_view.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane::battle_links {

// The Stelvane and the ultimate skill are linked in here as they join the game; until then each of their
// calls does nothing and answers as if the piece were idle.

namespace {
/// The battle procedure when it runs a normal stage; training has a procedure of its own.
BattleProcedure* Battle(GameProcedureSystem& procedures, StageType stageType) {
  if (stageType != StageType::Normal) return nullptr;
  return dynamic_cast<BattleProcedure*>(procedures.Current());
}
}  // namespace

void Pause(GameProcedureSystem& procedures, StageType stageType) {
  if (BattleProcedure* battle = Battle(procedures, stageType)) battle->Pause();
}
void Resume(GameProcedureSystem& procedures, StageType stageType) {
  if (BattleProcedure* battle = Battle(procedures, stageType)) battle->Resume();
}
void BackToHome(GameProcedureSystem& procedures, StageType stageType) {
  if (BattleProcedure* battle = Battle(procedures, stageType)) battle->BackToHome();
}
void WonBackToHome(GameProcedureSystem& procedures, bool multiplied) {
  if (auto* won = dynamic_cast<StageWonProcedure*>(procedures.Current())) won->BackToHome(multiplied);
}
void LoseBackToHome(GameProcedureSystem& procedures) {
  if (auto* lost = dynamic_cast<StageLoseProcedure*>(procedures.Current())) lost->BackToHome();
}

engine::Ref<UltimateSkillMagicBase> UltimateSkill(const GamePlaySystem*) { return {}; }
bool IsShooting(const GamePlaySystem*) { return false; }
void SetUltimateSkillReady(const GamePlaySystem*, bool) {}
UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>& skill) {
  if (!skill) return {};
  return {skill->IsInitialized(), skill->IsCoolingDown(), skill->IsReleasing(), skill->CoolDownTime(),
          skill->CoolDownInterval()};
}
bool Release(const engine::Ref<UltimateSkillMagicBase>& skill) { return skill && skill->ReleaseMagic(); }

std::optional<ItemEffectView> ItemOf(const ItemEffectActiveSignal& signal) {
  if (!signal.Item) return std::nullopt;
  return ItemEffectView{signal.Item->Id, signal.Item->Duration, signal.Item->IsBuff};
}

void ShowRewardFlyIn(UISystem& ui, double gold, std::optional<double> gem, glm::vec3 goldStart, glm::vec3 gemStart) {
  RewardReceivedScreenData data;
  data.GoldReward = RewardInfo{RewardType::Gold, gold};
  if (gem) data.GemReward = RewardInfo{RewardType::Gem, *gem};
  data.GoldStartPos = goldStart;
  data.GemStartPos = gem ? gemStart : glm::vec3(0);
  ui.ShowScreen(RewardReceivedView::ScreenName, UITier::TierB, std::move(data));
}

}  // namespace stelvane::battle_links
