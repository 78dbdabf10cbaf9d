#include "ui/battle/battle_links.hpp"

#include "battle/procedures/battle_procedure.hpp"
#include "battle/procedures/stage_lose_procedure.hpp"
#include "battle/procedures/stage_won_procedure.hpp"
#include "battle/stage/stage_type.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "ui/ui_system.hpp"

namespace stelvane::battle_links {

// The Stelvane, the ultimate skill, the items and the reward fly-in are linked in here as they
// join the game; until then each call does nothing and answers as if the piece were idle.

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
UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>&) { return {}; }
bool Release(const engine::Ref<UltimateSkillMagicBase>&) { return false; }

std::optional<ItemEffectView> ItemOf(const ItemEffectActiveSignal&) { return std::nullopt; }

void ShowRewardFlyIn(UISystem&, double, std::optional<double>, glm::vec3, glm::vec3) {}

}  // namespace stelvane::battle_links
