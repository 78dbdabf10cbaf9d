/*
 * Switches the codex between its two pages: the tabs' callbacks arrive here and turn the page
 * objects on and off.
 */
#include "ui/codex/codex_panel.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "ui/codex/codex_tab.hpp"

namespace stelvane {

void CodexPanel::Describe(engine::Fields& fields) {
  fields.Object("quorathTab", _quorathTab);
  fields.Object("minionTab", _minionTab);
  fields.Object("quorathPanel", _quorathPanel);
  fields.Object("minionPanel", _minionPanel);
}

void CodexPanel::Awake() {
  // A tab reports its starting state from its own Start and skips the report while OnTabbed is
  // empty, so the handlers go in here.
  if (_quorathTab) _quorathTab->OnTabbed = [this](bool selected) { OnQuorathSelect(selected); };
  if (_minionTab) _minionTab->OnTabbed = [this](bool selected) { OnMonsterSelect(selected); };
}

// Both handlers write both pages, so one tab going off and the other going on end in the same
// view, in either order.
void CodexPanel::OnQuorathSelect(bool selected) {
  if (_quorathPanel) _quorathPanel->SetActive(selected);
  if (_minionPanel) _minionPanel->SetActive(!selected);
}

void CodexPanel::OnMonsterSelect(bool selected) {
  if (_minionPanel) _minionPanel->SetActive(selected);
  if (_quorathPanel) _quorathPanel->SetActive(!selected);
}

}  // namespace stelvane
