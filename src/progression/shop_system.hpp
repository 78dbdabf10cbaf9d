#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"
#include "progression/purchase_callback.hpp"
#include "progression/reward_info.hpp"
#include "progression/shop_item_info.hpp"

namespace engine {
class Log;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class PurchaseProductInfo;
class PurchaseSystem;
class ResSystem;
class RewardSystem;
class RoutineHost;
class SaveSystem;
struct IAPBuyProductCompletedSignal;

/// The shop's catalogue, grouped for the shop's cards, and the purchase of its entries through the store.
/// A paid entry's items are granted here, with its purchase count, in the frame the store delivers it:
/// the card that asked only shows them, so nothing depends on the card still being open.
class ShopSystem {
 public:
  static constexpr std::string_view ConfigAddress = "ShopItemConfig";
  /// How often an entry was bought (placeholder: the entry's id).
  static constexpr std::string_view BuyCountKey = "shop_item_{}";
  /// The place code of gems that a purchase brought, for the gem reports.
  static constexpr int GemGetScenePurchase = 1;

  /// Listens for the store's answers and starts reading the catalogue.
  void Initialize();
  void LoadConfig(std::function<void()> onCompleted);
  /// False (logged) when a record is damaged; the entries before it are kept.
  bool ReadConfig(std::span<const std::byte> bytes);
  bool IsConfigRead() const { return _configRead; }

  /// One group per group number, in ascending order, each with its entries in table order.
  std::vector<ShopItemGroupInfo> GetShopItemList() const;
  std::shared_ptr<ShopItemInfo> Get(std::int32_t id) const;
  std::int32_t BoughtCount(std::int32_t id) const;

  /// Refuses at once a one-time entry bought before; otherwise the entry is pending until the store answers.
  void Buy(ShopItemInfo& shopItemInfo, PurchaseCallback boughtCallback);
  void OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal);
  /// Grants a delivered order of `product` that no pending purchase took; false when no entry sells it.
  bool GrantDelivered(PurchaseProductInfo& product, const std::string& orderId);

  /// The rewards that items of these kinds and counts grant, in order; unknown kinds grant nothing.
  static std::vector<RewardInfo> RewardsOf(const std::vector<ItemType>& types, const std::vector<std::int32_t>& counts);
  void LoadItemIcon(ItemType itemType, std::int32_t itemCount,
                    std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded);
  static std::string GetItemAssetPath(ItemType itemType, std::int32_t itemCount);

 private:
  static std::string CountKey(std::int32_t id);
  void Grant(const ShopItemInfo& item);

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<PurchaseSystem> _purchaseSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<RoutineHost> _routineHost;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<AnalysisSystem> _analysisSystem{kOptional};

  std::map<std::int32_t, std::shared_ptr<ShopItemInfo>> _shopItemDict;
  std::map<std::int32_t, std::vector<std::shared_ptr<ShopItemInfo>>> _shopItemGroupDict;
  std::vector<std::shared_ptr<ShopItemInfo>> _tableOrder;
  std::shared_ptr<ShopItemInfo> _currentBuyShopItem;
  PurchaseCallback _callback;
  bool _configRead = false;
};

}  // namespace stelvane
