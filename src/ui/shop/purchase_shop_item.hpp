#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"
#include "progression/reward_info.hpp"

namespace stelvane {

class AnalysisSystem;
class PurchaseProductInfo;
class ShopSystem;
class StageSystem;
class UISystem;
struct ShopItemInfo;

/// The screen's side of buying one shop row: the click report, the loading mask while the store is up, then
/// the reward overlay or the failure notice. What was bought is granted by the shop system in the frame the
/// store delivers it, so this only shows it; a card closed or destroyed meanwhile loses the player nothing.
class PurchaseShopItem final : public engine::Component {
 public:
  static constexpr std::string_view FailedScreenName = "Shop/PurchasedFailedScreen";

  /// Each is called only when set.
  std::function<void(std::int32_t id)> OnPurchaseClicked;
  std::function<void(std::int32_t id, const std::string& orderId)> OnPurchaseSucceed;
  std::function<void(std::int32_t id, const std::string& message)> OnPurchaseFailed;
  /// When the reward overlay of a purchase closes, with what it showed.
  std::function<void(const std::vector<RewardInfo>& rewards)> OnCompleted;

  void Buy(const std::shared_ptr<ShopItemInfo>& row);
  /// Opens the reward overlay with the row's items.
  void GrantReward(const ShopItemInfo& row);
  void ShowFailed();

  /// The store's product id of a row, -1 without a product; and its configured price, 0 without one.
  static std::int32_t ProductIdOf(const PurchaseProductInfo* product);
  static float PriceOf(const PurchaseProductInfo* product);

 private:
  Injected<ShopSystem> _shopSystem;
  Injected<UISystem> _uiSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
};

}  // namespace stelvane
