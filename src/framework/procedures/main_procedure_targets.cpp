// Where the home tutorials find the controls they point at.
#include "framework/procedures/main_procedure.hpp"

#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"
#include "ui/home/main_screen.hpp"
#include "ui/magic/magic_upgrade_screen.hpp"
#include "ui/training/training_screen.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {
// Looked up anew on each call, as the screen can go away between two steps of a tutorial; callers
// must expect null.
MainScreen* Home(const UISystem& ui) { return ui.GetScreen<MainScreen>(MainProcedure::MainScreenId); }
}  // namespace

// The tutorial leads to the first primary spell, so that is the one whose price counts.
bool MainProcedure::CanAffordTutorialUpgrade() const {
  const std::vector<MagicInfo*> primaries = _magicSystem->GetPrimaryList();
  // An empty list or a null first entry counts as not affordable. If the first spell is too dear
  // the answer is false, even when the second could be upgraded.
  return !primaries.empty() && primaries.front() && _magicSystem->CanUpgrade(primaries.front()->Id);
}

engine::RectTransform* MainProcedure::MagicTab() const {
  MainScreen* home = Home(*_uiSystem);
  return home ? home->MagicTabRectTransform() : nullptr;
}

// False without a home screen, which also releases the tutorial's wait for the spell's upgrade
// screen.
bool MainProcedure::IsMagicPanelActive() const {
  MainScreen* home = Home(*_uiSystem);
  return home && home->IsMagicPanelActive();
}

// Both tutorials wait for this before they ask for any control.
bool MainProcedure::IsMainScreenReady() const {
  MainScreen* home = Home(*_uiSystem);
  return home && home->IsReady();
}

engine::RectTransform* MainProcedure::FirstPrimaryMagic() const {
  MainScreen* home = Home(*_uiSystem);
  return home ? home->FirstPrimaryMagic() : nullptr;
}

// Null sends the upgrade tutorial back to the tab.
engine::RectTransform* MainProcedure::UpgradeButton() const {
  auto* upgrade = _uiSystem->GetScreen<MagicUpgradeScreen>(MagicUpgradeScreenId);
  return upgrade ? upgrade->UpgradeButtonRectTransform() : nullptr;
}

engine::RectTransform* MainProcedure::HomeTrainingButton() const {
  MainScreen* home = Home(*_uiSystem);
  return home ? home->TrainingButton() : nullptr;
}

// Null ends the training tutorial without completing it.
engine::RectTransform* MainProcedure::TrainingScreenButton() const {
  auto* training = _uiSystem->GetScreen<TrainingScreen>(TrainingScreenId);
  return training ? training->TrainingButton() : nullptr;
}

}  // namespace stelvane
