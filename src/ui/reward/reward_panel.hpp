#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "progression/reward_info.hpp"

namespace stelvane {

class RewardItem;

/// A row of reward items for one count of rewards: the overlay's panel k holds k items.
class RewardPanel final : public engine::Component {
 public:
  /// Gives item i reward i and scales them all in; each item calls `onCompleted` as its scale-in ends.
  void ShowScale(const std::vector<RewardInfo>& rewardList, const std::function<void()>& onCompleted);
  std::size_t ItemCount();

 protected:
  void Awake() override;

 private:
  void Collect();

  std::vector<Ref<RewardItem>> _rewardItems;
  bool _collected = false;
};

}  // namespace stelvane
