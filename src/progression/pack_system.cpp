/*
 * Reads the pack table and carries a pack from the buy request to the granted items. Reading waits
 * for the product table, because each pack keeps a pointer into it. `Buy` records the pending pack
 * and its callback and hands the product to the purchase system; the answer returns as a signal
 * and ends in `Grant` if it succeeded. An order that no pending purchase took enters through
 * `GrantDelivered` instead and reaches the same `Grant`. Purchase counts and notice flags live in
 * the save, under keys built from the pack id.
 */
#include "progression/pack_system.hpp"

#include <fmt/format.h>

#include <exception>

#include "battle/stage/stage_system.hpp"
#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "progression/economy_neighbours.hpp"
#include "progression/pending_purchase.hpp"
#include "progression/purchase_product_info.hpp"
#include "progression/purchase_system.hpp"
#include "progression/reward_system.hpp"
#include "progression/shop_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

std::string PackSystem::BuyKey(std::int32_t id) { return fmt::format("pack_item_{}", id); }
std::string PackSystem::NoticeKey(std::int32_t id) { return fmt::format("pack_notice_flag_{}", id); }

void PackSystem::Initialize() {
  _signalBus->Subscribe<IAPBuyProductCompletedSignal>(this, &PackSystem::OnIAPBuyProductCompleted);
  LoadPackConfig();
}

void PackSystem::LoadPackConfig() {
  _resSystem->LoadAsync<engine::AssetBytes>(ConfigAddress, [this](std::shared_ptr<const engine::AssetBytes> bytes) {
    if (!bytes) {
      // Deliveries of the packs' products wait (and stay with the store) until a run reads the table.
      _log->Error("The pack table {} cannot be loaded", ConfigAddress);
      return;
    }
    // The packs point into the product table, so they are read once it is.
    if (_purchaseSystem->IsConfigRead()) {
      ReadConfig(bytes->Data());
    } else {
      // The lambda holds `bytes` as a shared pointer, so the table data outlives this load
      // callback until the product table is read.
      _routineHost->CallUntil([this] { return _purchaseSystem->IsConfigRead(); },
                              [this, bytes] { ReadConfig(bytes->Data()); });
    }
  });
}

// The fields must be read in exactly this order, since a record carries no field names. Packs
// stored before a damaged record stay in use.
bool PackSystem::ReadConfig(std::span<const std::byte> bytes) {
  bool whole = true;
  try {
    ConfigTable::ReadRecords(bytes, [this](ByteReader& record) {
      auto pack = std::make_unique<PackItemInfo>();
      pack->Id = BinaryExtension::Read7BitEncodedInt32(record);
      for (std::int32_t type : BinaryExtension::ReadIntArray(record))
        pack->ItemType.push_back(static_cast<ItemType>(type));
      pack->ItemCount = BinaryExtension::ReadIntArray(record);
      pack->CanPurchaseMultiply = BinaryExtension::ReadBool(record);
      // Null when the product id is not in the product table; `Buy` then refuses the pack, and
      // `GrantDelivered` can never match it.
      pack->ProductInfo = _purchaseSystem->GetProductInfo(BinaryExtension::Read7BitEncodedInt32(record));
      if (_packItemDict.contains(pack->Id)) return;  // the first row of an id stands
      // The raw pointer stays valid after the move below, because the map takes over the owner and
      // the pack itself does not move.
      _tableOrder.push_back(pack.get());
      _packItemDict.emplace(pack->Id, std::move(pack));
    });
  } catch (const ConfigReadError& error) {
    _log->Error("The pack table {} is damaged: {}", ConfigAddress, error.what());
    whole = false;
  }
  // Set after a damaged table too, because the purchase system holds deliveries back until this is
  // true.
  _configRead = true;
  return whole;
}

PackItemInfo* PackSystem::Get(std::int32_t packId) {
  const auto found = _packItemDict.find(packId);
  return found == _packItemDict.end() ? nullptr : found->second.get();
}

void PackSystem::Buy(PackItemInfo& packItemInfo, PurchaseCallback boughtCallback) {
  if (!packItemInfo.CanPurchaseMultiply && _saveSystem->HasKey(BuyKey(packItemInfo.Id))) {
    if (boughtCallback) boughtCallback(false, "", "this item can not purchase multiply!");
    return;
  }
  // Looked up again by id, so that the pending pointer refers to the pack owned here and not to
  // the caller's object.
  PackItemInfo* pack = Get(packItemInfo.Id);
  if (!pack || !pack->ProductInfo) {
    if (boughtCallback) boughtCallback(false, "", "purchase failed!");
    return;
  }
  // The pending purchase must be in place before `BuyProduct`, which can fire the answering signal
  // before it returns, for example when the store is not initialized.
  _currentBuyItem = pack;
  _callback = std::move(boughtCallback);
  // `Fail` means that no signal was fired, so the asker has to be answered here.
  if (_purchaseSystem->BuyProduct(pack->ProductInfo->ProductId) == IAPOperationStatus::Fail) {
    FailPendingPurchase(_currentBuyItem, _callback);
  }
}

void PackSystem::OnIAPBuyProductCompleted(const IAPBuyProductCompletedSignal& signal) {
  AnswerPendingPurchase(_currentBuyItem, _callback, signal, *_purchaseSystem, *_log, "pack",
                        [this](PackItemInfo& pack) { Grant(pack); });
}

bool PackSystem::GrantDelivered(PurchaseProductInfo& product, const std::string& orderId) {
  for (PackItemInfo* pack : _tableOrder) {
    if (pack->ProductInfo != &product) continue;
    // A refused claim means the order was granted already. The answer is still true, because it
    // tells that a pack sells the product, not that items were handed out now.
    if (_purchaseSystem->ClaimOrder(orderId)) Grant(*pack);
    return true;
  }
  return false;
}

void PackSystem::Grant(const PackItemInfo& pack) {
  // The key written here is also what makes `Buy` refuse a second purchase of a pack without
  // `CanPurchaseMultiply`.
  _saveSystem->SaveInt(BuyKey(pack.Id), _saveSystem->LoadInt(BuyKey(pack.Id)) + 1);
  const std::vector<RewardInfo> rewards = ShopSystem::RewardsOf(pack.ItemType, pack.ItemCount);
  if (_analysisSystem) {
    for (const RewardInfo& reward : rewards)
      if (reward.RewardType == RewardType::Gem)
        _analysisSystem->OnGemGet(ShopSystem::GemGetScenePurchase, reward.RewardAmount);
  }
  _rewardSystem->AssignReward(rewards);
  // Fired last, when the count is stored and the rewards are assigned.
  _signalBus->Fire(PackBoughtSignal{pack.Id});
}

bool PackSystem::HasBought(std::int32_t packId) const { return _saveSystem->LoadInt(BuyKey(packId)) > 0; }

bool PackSystem::HasOpened(std::int32_t) const {
  const int stage =
      _stageSystem ? _stageSystem->GetNormalStageId() : EconomyNeighbours::NormalStageId(nullptr, *_saveSystem);
  return stage > Constant::MagicPackShowStage;
}

// The presence of the key is the answer; its stored value is not read.
bool PackSystem::HasNotice(std::int32_t packId) const { return _saveSystem->HasKey(NoticeKey(packId)); }

void PackSystem::MarkNotice(std::int32_t packId) { _saveSystem->SaveBool(NoticeKey(packId), true); }

}  // namespace stelvane
