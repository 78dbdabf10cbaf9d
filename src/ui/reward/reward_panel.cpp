/*
 * Gathers the child items once, then pairs them with rewards by index. Awake and the public
 * methods all go through Collect, so it does not matter which of them runs first.
 */
#include "ui/reward/reward_panel.hpp"

#include "engine/scene/game_object.hpp"
#include "ui/reward/reward_item.hpp"

namespace stelvane {

void RewardPanel::Awake() { Collect(); }

void RewardPanel::Collect() {
  if (_collected) return;
  _collected = true;
  std::vector<RewardItem*> items;
  GetGameObject().GetComponentsInChildren(items, true);
  for (RewardItem* item : items) _rewardItems.emplace_back(item);
}

std::size_t RewardPanel::ItemCount() {
  Collect();
  return _rewardItems.size();
}

void RewardPanel::ShowScale(const std::vector<RewardInfo>& rewardList, const std::function<void()>& onCompleted) {
  Collect();
  // The shorter list sets the end: with three items and two rewards, the third item is left
  // untouched.
  for (std::size_t i = 0; i < _rewardItems.size() && i < rewardList.size(); ++i) {
    RewardItem* item = _rewardItems[i].Get();
    if (!item) continue;
    // Initialize turns the item off and PlayScaleShowEffect turns it on, so this order must stay.
    item->Initialize(rewardList[i]);
    item->PlayScaleShowEffect(onCompleted);
  }
}

}  // namespace stelvane
