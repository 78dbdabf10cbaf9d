/*
 * Reads the shop's catalogue and turns purchases into rewards. The table is read only after the
 * purchase system has its products, because entries hold pointers to them. Buy remembers one entry
 * and its callback, then hands over to the purchase system; the answer comes back as a signal.
 * Orders delivered outside that exchange enter through GrantDelivered. Both ways end in Grant,
 * which raises the saved purchase count and pays through the reward system.
 */
#include "progression/shop_system.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "progression/pending_purchase.hpp"
#include "progression/purchase_system.hpp"
#include "progression/reward_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

namespace {
std::vector<ItemType> ItemTypes(const std::vector<std::int32_t>& values) {
  std::vector<ItemType> types;
  types.reserve(values.size());
  // Values are not checked here. A number that is no known kind is dropped later, when RewardsOf
  // gets None for it.
  for (std::int32_t value : values) types.push_back(static_cast<ItemType>(value));
  return types;
}
}  // namespace

// Entry 12 is counted under shop_item_12. Buy treats the mere presence of this key as "already
// bought", so with another format once-only entries would be on sale again.
std::string ShopSystem::CountKey(std::int32_t id) { return fmt::format("shop_item_{}", id); }

void ShopSystem::Initialize() {
  _signalBus->Subscribe<IAPBuyProductCompletedSignal>(this, &ShopSystem::OnIAPBuyProductCompleted);
  // Nothing waits for this load; until it is done the list is empty and Get returns null.
  LoadConfig(nullptr);
}

// The callback runs once the table has been gone through, even if it proved damaged, but not when
// the file could not be loaded.
void ShopSystem::LoadConfig(std::function<void()> onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(
      ConfigAddress, [this, onCompleted = std::move(onCompleted)](std::shared_ptr<const engine::AssetBytes> bytes) {
        if (!bytes) {
          // Deliveries of the shop's products wait (and stay with the store) until a run reads the table.
          _log->Error("The shop table {} cannot be loaded", ConfigAddress);
          return;
        }
        // The entries point into the product table, so they are read once it is.
        auto read = [this, bytes, onCompleted] {
          // The lambda holds `bytes` itself, since ReadConfig gets only a view of the data and may
          // run much later.
          ReadConfig(bytes->Data());
          if (onCompleted) onCompleted();
        };
        if (_purchaseSystem->IsConfigRead()) {
          read();
        } else {
          _routineHost->CallUntil([this] { return _purchaseSystem->IsConfigRead(); }, std::move(read));
        }
      });
}

bool ShopSystem::ReadConfig(std::span<const std::byte> bytes) {
  try {
    ConfigTable::ReadRecords(bytes, [this](ByteReader& record) {
      auto item = std::make_shared<ShopItemInfo>();
      // The reads follow the order of the fields in the table, where the group comes before the
      // order number.
      item->Id = BinaryExtension::Read7BitEncodedInt32(record);
      item->ItemName = BinaryExtension::ReadString(record);
      item->Style = BinaryExtension::Read7BitEncodedInt32(record);
      item->ItemType = ItemTypes(BinaryExtension::ReadIntArray(record));
      item->ItemCount = BinaryExtension::ReadIntArray(record);
      item->FreeLimitDaily = BinaryExtension::Read7BitEncodedInt32(record);
      item->CanPurchaseMultiply = BinaryExtension::ReadBool(record);
      // The entry does not own the product. GrantDelivered compares addresses, so this has to be
      // the purchase system's own object and not a copy.
      item->ProductInfo = _purchaseSystem->GetProductInfo(BinaryExtension::Read7BitEncodedInt32(record));
      item->Group = BinaryExtension::Read7BitEncodedInt32(record);
      item->Order = BinaryExtension::Read7BitEncodedInt32(record);
      // Tested before the entry goes into the other two containers, so all three hold the same
      // entries. The return leaves only this record; reading goes on with the next.
      if (!_shopItemDict.emplace(item->Id, item).second) {
        _log->Error("The shop table repeats the entry id {}; the later row is left out", item->Id);
        return;
      }
      _shopItemGroupDict[item->Group].push_back(item);
      _tableOrder.push_back(item);
    });
  } catch (const ConfigReadError& error) {
    _log->Error("The shop table {} is damaged: {}", ConfigAddress, error.what());
    // Set here too: the flag says that reading has ended, not that it went well. Entries before
    // the damage stay on sale, and the broken one was never added, since an entry is stored only
    // after its last field.
    _configRead = true;
    return false;
  }
  _configRead = true;
  return true;
}

std::vector<ShopItemGroupInfo> ShopSystem::GetShopItemList() const {
  std::vector<ShopItemGroupInfo> groups;
  // Each group points at the vector inside the dictionary, so the result is valid only while the
  // dictionary lives and its groups are not changed.
  for (const auto& [group, items] : _shopItemGroupDict) groups.push_back({group, &items});
  return groups;
}

std::shared_ptr<ShopItemInfo> ShopSystem::Get(std::int32_t id) const {
  const auto found = _shopItemDict.find(id);
  return found == _shopItemDict.end() ? nullptr : found->second;
}

std::int32_t ShopSystem::BoughtCount(std::int32_t id) const { return _saveSystem->LoadInt(CountKey(id)); }

void ShopSystem::Buy(ShopItemInfo& shopItemInfo, PurchaseCallback boughtCallback) {
  // Only Buy makes this test. GrantDelivered pays an accepted order whatever the count says.
  if (!shopItemInfo.CanPurchaseMultiply && _saveSystem->HasKey(CountKey(shopItemInfo.Id))) {
    if (boughtCallback) boughtCallback(false, "", "this item can not purchase multiply!");
    return;
  }
  if (!shopItemInfo.ProductInfo) {
    // A free entry: the store has nothing to sell.
    if (boughtCallback) boughtCallback(false, "", "purchase failed!");
    return;
  }
  _currentBuyShopItem = Get(shopItemInfo.Id);
  // An entry outside the catalogue is copied, because the caller's reference may be gone by the
  // time the store answers.
  if (!_currentBuyShopItem) _currentBuyShopItem = std::make_shared<ShopItemInfo>(shopItemInfo);
  _callback = std::move(boughtCallback);
  // The entry and callback are stored before this call, as both the failure below and the later
  // signal work on them. Any status other than Fail leaves the purchase pending until the signal.
  if (_purchaseSystem->BuyProduct(shopItemInfo.ProductInfo->ProductId) == IAPOperationStatus::Fail) {
    FailPendingPurchase(_currentBuyShopItem, _callback);
  }
}

void ShopSystem::OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal) {
  AnswerPendingPurchase(_currentBuyShopItem, _callback, signal, *_purchaseSystem, *_log, "shop",
                        [this](ShopItemInfo& item) { Grant(item); });
}

bool ShopSystem::GrantDelivered(PurchaseProductInfo& product, const std::string& orderId) {
  for (const auto& item : _tableOrder) {
    // Free entries have no product and never match. If several entries share one product, the
    // first in table order is granted.
    if (item->ProductInfo != &product) continue;
    if (_purchaseSystem->ClaimOrder(orderId)) Grant(*item);
    // True means that the product belongs to the shop, not that something was paid: an order that
    // ClaimOrder turns down also ends here, without a grant.
    return true;
  }
  return false;
}

void ShopSystem::Grant(const ShopItemInfo& item) {
  // Writing the count also creates the key that closes a once-only entry, and this happens before
  // the rewards are paid.
  _saveSystem->SaveInt(CountKey(item.Id), BoughtCount(item.Id) + 1);
  const std::vector<RewardInfo> rewards = RewardsOf(item.ItemType, item.ItemCount);
  // Analytics are optional, so the payment stands outside this block. Only gems are reported, one
  // call per gem reward.
  if (_analysisSystem) {
    for (const RewardInfo& reward : rewards)
      if (reward.RewardType == RewardType::Gem) _analysisSystem->OnGemGet(GemGetScenePurchase, reward.RewardAmount);
  }
  _rewardSystem->AssignReward(rewards);
}

std::vector<RewardInfo> ShopSystem::RewardsOf(const std::vector<ItemType>& types,
                                              const std::vector<std::int32_t>& counts) {
  std::vector<RewardInfo> rewards;
  // Stops at the shorter list: the types gold and gem with the single count 100 give 100 gold and
  // nothing else.
  for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    const RewardType type = RewardTypeOf(types[i]);
    // Skipping an unknown kind does not shift the rest, because type and count are paired by
    // index.
    if (type != RewardType::None) rewards.push_back({type, static_cast<double>(counts[i])});
  }
  return rewards;
}

void ShopSystem::LoadItemIcon(ItemType itemType, std::int32_t itemCount,
                              std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded) {
  _resSystem->LoadSpriteAsync(fmt::format("UI/{}.png", GetItemAssetPath(itemType, itemCount)),
                              [onLoaded = std::move(onLoaded)](std::shared_ptr<const engine::Sprite> sprite) {
                                if (onLoaded) onLoaded(std::move(sprite));
                              });
}

std::string ShopSystem::GetItemAssetPath(ItemType itemType, std::int32_t itemCount) {
  switch (itemType) {
    case ItemType::Gold:
      return "Common/Gold";
    case ItemType::Gem: {
      if (itemCount <= 0) return "Common/Gem";
      // Floors run from high to low and the first one reached wins: 700 misses 3500 and 1600,
      // meets 600 at step 2 and gives Gem_5. The loop's limit and the 7 in the name must follow
      // the number of floors. As the last floor is 1, every positive count finds a picture.
      constexpr std::int32_t kFloors[] = {3500, 1600, 600, 300, 120, 20, 1};
      for (int step = 0; step < 7; ++step)
        if (itemCount >= kFloors[step]) return fmt::format("Shop/Gems/Gem_{}", 7 - step);
      return "Common/Gem";
    }
    default:
      return "";
  }
}

}  // namespace stelvane
