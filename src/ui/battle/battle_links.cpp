#include "ui/battle/battle_links.hpp"

#include "battle/item/item_info.hpp"
#include "battle/stage/stage_type.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/reward_info.hpp"
#include "ui/reward/reward_received_view.hpp"
#include "ui/reward/reward_screen_data.hpp"
#include "ui/ui_system.hpp"

namespace stelvane::battle_links {

// The procedures, the Stelvane and the ultimate skill are linked in here as they join the game; until then
// each of their calls does nothing and answers as if the piece were idle.

void Pause(GameProcedureSystem&, StageType) {}
void Resume(GameProcedureSystem&, StageType) {}
void BackToHome(GameProcedureSystem&, StageType) {}
void WonBackToHome(GameProcedureSystem&, bool) {}
void LoseBackToHome(GameProcedureSystem&) {}

engine::Ref<UltimateSkillMagicBase> UltimateSkill(const GamePlaySystem*) { return {}; }
bool IsShooting(const GamePlaySystem*) { return false; }
void SetUltimateSkillReady(const GamePlaySystem*, bool) {}
UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>&) { return {}; }
bool Release(const engine::Ref<UltimateSkillMagicBase>&) { return false; }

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
