/*
 * Feeds the recycled grid from the codex's list and opens the detail screen for a tapped minion.
 * Each enable runs Refresh, which copies the list, hands the grid its count and scrolls to the
 * top; the grid calls back to BindCell with a cell and an index into that copy. Records are shared
 * pointers, so the cells and the detail screen work on the codex's own data.
 */
#include "ui/codex/minion_codex_panel.hpp"

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/recycled_grid.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/constants/constant.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "framework/resources/res_system.hpp"
#include "progression/codex_system.hpp"
#include "ui/codex/codex_screen_data.hpp"
#include "ui/codex/minion_codex_item.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void MinionCodexPanel::Describe(engine::Fields& fields) { fields.Object("gridView", _gridView); }

void MinionCodexPanel::OnEnable() { Refresh(); }

void MinionCodexPanel::Refresh() {
  const auto& entries = _codexSystem->GetMinionCodexList();
  if (entries.empty() || !_gridView) return;
  // Replaced before the grid is told the count, as BindCell reads this list. An empty answer from
  // the codex returns above and leaves the grid as it was.
  _codexList = entries;
  const int count = static_cast<int>(_codexList.size());
  if (!_isIniListView) {
    _gridView->SetSource(GetHandle(), count, [this](engine::GameObject& cell, int index) { BindCell(cell, index); });
    _isIniListView = true;
  } else {
    _gridView->SetCount(count, true);
  }
  _gridView->ScrollToIndex(0);
}

void MinionCodexPanel::BindCell(engine::GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(_codexList.size()) || !_codexList[index]) return;
  auto* item = cell.GetComponent<MinionCodexItem>();
  if (!item) return;
  // Named for its entry, so a finger (or a script) can tell the cells apart.
  cell.SetName(engine::Format("MinionCodexItem_{0}", _codexList[index]->MinionId));
  item->Initialize(*_resSystem, _codexList[index]);
  // Assigned, not added: a cell bound again has one handler, not one for each binding.
  item->OnClicked = [this](const std::shared_ptr<MinionCodexInfo>& entry) { OnItemClicked(entry); };
}

void MinionCodexPanel::OnItemClicked(const std::shared_ptr<MinionCodexInfo>& entry) {
  if (!entry || !entry->HasRegistered) return;
  _audioSystem->PlayUISound(Constant::ClickSounds);
  _hapticSystem->VibrateLight();
  _uiSystem->ShowScreen(DetailScreen, UITier::TierB, MinionCodexDetailScreenData{entry});
}

}  // namespace stelvane
