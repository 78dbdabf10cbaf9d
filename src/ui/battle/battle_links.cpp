#include "ui/battle/battle_links.hpp"

#include "battle/stage/stage_type.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"
#include "ui/ui_system.hpp"

namespace stelvane::battle_links {

// The procedures, the Stelvane, the ultimate skill, the items and the reward fly-in are linked in here as they
// join the game; until then each call does nothing and answers as if the piece were idle.

void Pause(GameProcedureSystem&, StageType) {}
void Resume(GameProcedureSystem&, StageType) {}
void BackToHome(GameProcedureSystem&, StageType) {}
void WonBackToHome(GameProcedureSystem&, bool) {}
void LoseBackToHome(GameProcedureSystem&) {}

engine::Ref<UltimateSkillMagicBase> UltimateSkill(const GamePlaySystem*) { return {}; }
bool IsShooting(const GamePlaySystem*) { return false; }
void SetUltimateSkillReady(const GamePlaySystem*, bool) {}
UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>& skill) {
  if (!skill) return {};
  return {skill->IsInitialized(), skill->IsCoolingDown(), skill->IsReleasing(), skill->CoolDownTime(),
          skill->CoolDownInterval()};
}
bool Release(const engine::Ref<UltimateSkillMagicBase>& skill) { return skill && skill->ReleaseMagic(); }

std::optional<ItemEffectView> ItemOf(const ItemEffectActiveSignal&) { return std::nullopt; }

void ShowRewardFlyIn(UISystem&, double, std::optional<double>, glm::vec3, glm::vec3) {}

}  // namespace stelvane::battle_links
