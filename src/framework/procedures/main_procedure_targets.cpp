// Where the home tutorials find the controls they point at.
#include "framework/procedures/main_procedure.hpp"

#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"

namespace stelvane {

bool MainProcedure::CanAffordTutorialUpgrade() const {
  const std::vector<MagicInfo*> primaries = _magicSystem->GetPrimaryList();
  return !primaries.empty() && primaries.front() && _magicSystem->CanUpgrade(primaries.front()->Id);
}

// The home screen and the spell and training screens do not expose their controls yet; until they do, the
// tutorials find no target and point at nothing, so they never hold the player.
engine::RectTransform* MainProcedure::MagicTab() const { return nullptr; }
bool MainProcedure::IsMagicPanelActive() const { return false; }
bool MainProcedure::IsMainScreenReady() const { return IsOpen(MainScreenId); }
engine::RectTransform* MainProcedure::FirstPrimaryMagic() const { return nullptr; }
engine::RectTransform* MainProcedure::UpgradeButton() const { return nullptr; }
engine::RectTransform* MainProcedure::HomeTrainingButton() const { return nullptr; }
engine::RectTransform* MainProcedure::TrainingScreenButton() const { return nullptr; }

}  // namespace stelvane
