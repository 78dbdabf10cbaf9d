/*
 * Fetches the entries for the player's type whenever the panel is enabled and feeds them to a
 * recycled grid. The grid asks BindCell for content by index, and BindCell reads _codexList at
 * that moment, so the list must be replaced before the grid hears of a new count. A tap comes back
 * through the cell's OnClicked and opens the detail screen with that entry.
 */
#include "ui/codex/quorath_codex_panel.hpp"

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/recycled_grid.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/constants/constant.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "framework/user/user_system.hpp"
#include "progression/codex_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "services/media/image_system.hpp"
#include "ui/codex/codex_screen_data.hpp"
#include "ui/codex/quorath_codex_item.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void QuorathCodexPanel::Describe(engine::Fields& fields) {
  fields.Object("gridView", _gridView);
  fields.Object("emptyState", _emptyState);
}

void QuorathCodexPanel::OnEnable() { Refresh(); }

void QuorathCodexPanel::Refresh() {
  const int codexType = _userSystem->UserType() == UserType::UserB ? 1 : 0;
  auto entries = _codexSystem->GetQuorathCodexList(codexType);
  // Counts the kept list as well: with three entries on show and an empty answer, the grid stays
  // and the empty state remains hidden.
  if (_emptyState) _emptyState->SetActive(entries.empty() && _codexList.empty());
  // An empty answer keeps whatever the grid showed.
  if (entries.empty() || !_gridView) return;
  _codexList = std::move(entries);
  const int count = static_cast<int>(_codexList.size());
  if (!_isIniListView) {
    // The source is set once. It captures the panel and not the list, so later refreshes need only
    // pass a count.
    _gridView->SetSource(GetHandle(), count, [this](engine::GameObject& cell, int index) { BindCell(cell, index); });
    _isIniListView = true;
  } else {
    _gridView->SetCount(count, true);
  }
  _gridView->ScrollToIndex(0);
}

void QuorathCodexPanel::BindCell(engine::GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(_codexList.size()) || !_codexList[index]) return;
  auto* item = cell.GetComponent<QuorathCodexItem>();
  if (!item) return;
  // Named for its entry, so a finger (or a script) can tell the cells apart.
  cell.SetName(engine::Format("QuorathCodexItem_{0}", _codexList[index]->QuorathId));
  item->Initialize(*_imageSystem, _codexList[index]);
  // Set again at each bind. The cell hands over its own entry, so no index is captured that reuse
  // could make stale.
  item->OnClicked = [this](const std::shared_ptr<QuorathCodexInfo>& entry) { OnItemClicked(entry); };
}

void QuorathCodexPanel::OnItemClicked(const std::shared_ptr<QuorathCodexInfo>& entry) {
  if (!entry) return;
  _audioSystem->PlayUISound(Constant::ClickSounds);
  _hapticSystem->VibrateLight();
  // The id matches the one the cell gives its badge in Initialize.
  _redPointSystem->ClearRedPoint(RedPointType::CodexQuorathItem, entry->QuorathId);
  _uiSystem->ShowScreen(DetailScreen, UITier::TierB, QuorathCodexDetailScreenData{entry});
}

}  // namespace stelvane
