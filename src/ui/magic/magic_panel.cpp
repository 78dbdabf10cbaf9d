/*
 * Builds the slots' content and the three spell lists once, then refreshes them whenever the panel
 * is enabled. Initialize makes the cells and records them in the vectors that RefreshAll and
 * OnEquipped walk, so before it those calls find no cells. Start widens the banner to the root and
 * moves the container's top edge to match. An equip in one cell comes back through its callback
 * and updates the equip marks of all cells.
 */
#include "ui/magic/magic_panel.hpp"

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"
#include "spells/magic_types.hpp"
#include "ui/magic/magic_equipped_item.hpp"
#include "ui/magic/magic_item.hpp"

namespace stelvane {

void MagicPanel::Describe(engine::Fields& fields) {
  fields.Object("rtfBanner", _rtfBanner);
  fields.Object("rtfContainer", _rtfContainer);
  fields.Object("magicItemTemplate", _magicItemTemplate);
  fields.Value("magicItemAddress", _magicItemAddress);
  fields.Object("primaryContent", _primaryContent);
  fields.Object("secondaryContent", _secondaryContent);
  fields.Object("ultimateSkillContent", _ultimateSkillContent);
  fields.Objects("equippedItems", _equippedItems);
}

// Height grows by the same factor as width: a 1000 by 300 banner on a root 1200 wide becomes 1200
// by 360, and on a root 900 wide it stays 1000 by 300.
std::array<float, 2> MagicPanel::FitBanner(float bannerWidth, float bannerHeight, float rootWidth) {
  // The width is a divisor below, so zero has to leave here.
  if (rootWidth < bannerWidth || bannerWidth <= 0) return {bannerWidth, bannerHeight};
  return {rootWidth, bannerHeight / bannerWidth * rootWidth};
}

void MagicPanel::Initialize() {
  if (_built) return;
  _built = true;
  constexpr MagicGroupType kSlots[] = {MagicGroupType::Primary, MagicGroupType::Secondary,
                                       MagicGroupType::UltimateSkill};
  // Slots are matched to groups by position. An empty entry is skipped but still uses up its
  // group, and entries past the third get none.
  for (std::size_t i = 0; i < _equippedItems.size() && i < std::size(kSlots); ++i) {
    if (_equippedItems[i]) _equippedItems[i]->Initialize(kSlots[i]);
  }
  BuildList(_magicSystem->GetPrimaryList(), _primaryContent, _primaryMagicItems);
  BuildList(_magicSystem->GetSecondaryList(), _secondaryContent, _secondaryMagicItems);
  BuildList(_magicSystem->GetUltimateSkillList(), _ultimateSkillContent, _ultimateSkillItems);
}

void MagicPanel::BuildList(const std::vector<MagicInfo*>& infos, const Ref<engine::Transform>& parent,
                           std::vector<MagicItem*>& items) {
  if (!parent) return;
  for (MagicInfo* info : infos) {
    engine::GameObject* cell = _instantiator->Instantiate(_magicItemAddress, &parent->GetGameObject());
    auto* item = cell ? cell->GetComponent<MagicItem>() : nullptr;
    // A cell that could not be made drops only its own spell, so positions in `items` need not
    // match those in `infos`.
    if (!item) continue;
    // Named for its spell, so that a cell can be found by path.
    cell->SetName(engine::Format("MagicItem_{0}", info->Id));
    item->Initialize(info);
    item->OnEquipped = [this](int magicId) { OnEquipped(magicId); };
    items.push_back(item);
  }
}

void MagicPanel::Start() {
  if (!_rtfBanner || !_rtfContainer) return;
  const glm::vec2 banner = _rtfBanner->Size();
  const float rootWidth = _rootCanvas->Size().x;
  if (rootWidth < banner.x) return;
  const auto fitted = FitBanner(banner.x, banner.y, rootWidth);
  _rtfBanner->SetSize({fitted[0], fitted[1]});
  // The container's upper right corner moves to just below the banner; its lower left stays.
  engine::RectTransform& container = *_rtfContainer;
  // For example, with pivot 0.5, position y -100 and size delta y -200, the lower edge offset is
  // -100 + 100 = 0. A banner 360 high then gives a size delta of -360 and a position of -180.
  const glm::vec2 pivot = container.Pivot();
  const glm::vec2 offsetMin = container.AnchoredPosition() - container.SizeDelta() * pivot;
  const glm::vec2 sizeDelta = glm::vec2(0, -fitted[1]) - offsetMin;
  container.SetSizeDelta(sizeDelta);
  container.SetAnchoredPosition(offsetMin + sizeDelta * pivot);
  engine::LayoutGroup::RebuildAll(GetGameObject());
}

void MagicPanel::OnEnable() {
  // Refreshing changes texts and switches objects on and off, so it has to come before the layout
  // measures them.
  RefreshAll();
  // Lists are laid out now rather than at the next drawing, so that their cells can be found where they will
  // be drawn even by a run that draws nothing.
  engine::LayoutGroup::RebuildAll(GetGameObject());
}

void MagicPanel::RefreshAll() {
  for (const auto& slot : _equippedItems) {
    if (slot) slot->UpdateState();
  }
  for (auto* list : {&_primaryMagicItems, &_secondaryMagicItems, &_ultimateSkillItems}) {
    for (MagicItem* item : *list) item->UpdateState();
  }
}

// The id is not needed, since each cell reads its own equipped state again. The slots at the top
// follow the equip signal instead.
void MagicPanel::OnEquipped(int) {
  for (auto* list : {&_primaryMagicItems, &_secondaryMagicItems, &_ultimateSkillItems}) {
    for (MagicItem* item : *list) item->UpdateEquipState();
  }
}

engine::RectTransform* MagicPanel::FirstPrimaryMagic() const {
  // Goes by the first child in the scene, not by _primaryMagicItems; the result is null when there
  // is no child or it carries no MagicItem.
  if (!_primaryContent || _primaryContent->GetGameObject().ChildCount() == 0) return nullptr;
  auto* first = _primaryContent->GetGameObject().Child(0)->GetComponent<MagicItem>();
  return first ? first->UpgradeRectTransform() : nullptr;
}

}  // namespace stelvane
