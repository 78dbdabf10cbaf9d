/*
 * Connects the product table, the store and the systems that sell things. Start-up reads the
 * table, registers its rows with the store and, once the store is ready, copies prices and
 * receipts into the shared product records. A request goes out through `BuyProduct`; the paid
 * order comes back through `OnPurchaseDelivered`, is announced by a signal, and is claimed by the
 * system that has it pending or passed to `GrantUnclaimed`. `CompleteWhenSaved` then closes the
 * order with the store. `_productConfigs` and `_productDict` are filled together, so a row's id
 * can be looked up with `at`.
 */
#include "progression/purchase_system.hpp"

#include <fmt/format.h>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/zr_logger.hpp"
#include "progression/pack_system.hpp"
#include "progression/shop_system.hpp"
#include "progression/subscription_system.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

namespace {
constexpr const char* kNotInitialized =
    "Not Initialized -> Call PurchaseManager.Instance.InitializeIAPManager() before anything else";

std::string ConfiguredPriceText(float price) { return fmt::format("{} USD", price); }
}  // namespace

// Order "A1" gives the key "iap_granted_A1". `ClaimOrder` writes it, and `HasGranted` and
// `CompleteWhenSaved` look for it, so all three must build it here.
std::string PurchaseSystem::GrantedKey(const std::string& orderId) { return fmt::format("iap_granted_{}", orderId); }

Routine PurchaseSystem::Initialize() {
  // The flag is shared between the load callback and the wait below, so it lives as long as either
  // of them needs it.
  auto loaded = std::make_shared<bool>(false);
  LoadConfig([loaded] { *loaded = true; });
  co_await Until([loaded] { return *loaded; });
  // Must follow the load, because the list of products given to the store is built from the rows
  // that were read.
  InitializeIAP();
}

void PurchaseSystem::LoadConfig(std::function<void()> onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(
      ConfigAddress, [this, onCompleted = std::move(onCompleted)](std::shared_ptr<const engine::AssetBytes> bytes) {
        if (bytes) {
          ReadConfig(bytes->Data());
        } else {
          _log->Error("The product table {} cannot be loaded; nothing can be bought in this run", ConfigAddress);
          // Counts as read even without a table: the pack system polls this flag before it reads
          // its own packs, and would otherwise wait for the whole run.
          _configRead = true;
        }
        if (onCompleted) onCompleted();
      });
}

bool PurchaseSystem::ReadConfig(std::span<const std::byte> bytes) {
  bool whole = true;
  try {
    // The reads follow the record's field order, and a row is stored only after its last field was
    // read, so a damaged record leaves no half-filled product behind.
    ConfigTable::ReadRecords(bytes, [this](ByteReader& record) {
      PurchaseProductConfig config;
      config.Id = BinaryExtension::Read7BitEncodedInt32(record);
      config.IAPGPId = BinaryExtension::ReadString(record);
      config.IAPIOSId = BinaryExtension::ReadString(record);
      config.ProductName = BinaryExtension::ReadString(record);
      config.ProductType = BinaryExtension::Read7BitEncodedInt32(record);
      config.BuyAmount = BinaryExtension::Read7BitEncodedInt32(record);
      config.ProductPrice = BinaryExtension::ReadFloat(record);
      config.ProductDes = BinaryExtension::ReadString(record);
      config.DiscountRateCoefficient = BinaryExtension::Read7BitEncodedInt32(record);
      config.UnitName = BinaryExtension::ReadString(record);
      config.FreeTrialPeriod = BinaryExtension::Read7BitEncodedInt32(record);
      if (_productDict.contains(config.Id)) {
        // Two rows under one id would let a purchase be charged for one and granted as the other.
        _log->Error("The product table repeats the product id {}; the later row is left out", config.Id);
        return;
      }
      auto info = std::make_unique<PurchaseProductInfo>();
      info->ProductId = config.Id;
      info->ProductName = config.ProductName;
      // `Price` may later be replaced by the store's localized amount, while `ConfigPrice` keeps
      // the table's value for analytics and for resetting the text.
      info->ConfigPrice = info->Price = config.ProductPrice;
      info->LocalizedPriceStr = ConfiguredPriceText(config.ProductPrice);
      _productDict.emplace(config.Id, std::move(info));
      // Moved last, because `config.Id` and the texts are still needed above. The vector keeps the
      // table's order, which the searches by store id and by name follow.
      _productConfigs.push_back(std::move(config));
    });
  } catch (const ConfigReadError& error) {
    _log->Error("The product table {} is damaged: {}", ConfigAddress, error.what());
    whole = false;
  }
  _configRead = true;
  // Deliveries may have come before the table. The call does nothing while the shop's or the
  // packs' table is still unread; the routine set up in `OnPurchaseDelivered` then releases them
  // later.
  if (!_heldDeliveries.empty()) ReleaseHeldDeliveries();
  return whole;
}

void PurchaseSystem::InitializeIAP() {
  // A second call during or after a successful set-up is ignored. After a failure both flags are
  // false, so the set-up can be started again.
  if (_initialized || _initializing) return;
  if (!_store) {
    _log->Error("No store is available; nothing can be bought in this run");
    return;
  }
  std::vector<platform::ProductDefinition> products;
  for (const PurchaseProductConfig& config : _productConfigs)
    products.push_back({config.IAPGPId, static_cast<platform::ProductType>(config.ProductType), config.ProductPrice});
  // Set before the call, because the store may answer through the listener at once, and
  // `OnInitialized` must be the last to write the flag.
  _initializing = true;
  _store->Initialize(std::move(products), *this);
}

PurchaseProductInfo* PurchaseSystem::GetProductInfo(std::int32_t productId) {
  const auto found = _productDict.find(productId);
  if (found == _productDict.end()) return nullptr;
  PurchaseProductInfo& info = *found->second;
  // Before the store is ready the record is put back to its configured price on each lookup.
  // Afterwards this must not happen, or it would overwrite the store's price. The pointer returned
  // refers to the shared record, so holders see later changes.
  if (!_initialized) {
    info.Price = info.ConfigPrice;
    info.LocalizedPriceStr = ConfiguredPriceText(info.ConfigPrice);
  }
  return &info;
}

IAPOperationStatus PurchaseSystem::BuyProduct(std::int32_t productId) {
  const auto found = _productDict.find(productId);
  if (found == _productDict.end()) {
    ZRLogger(*_log).LogError(TAG, "can not find product[{0}]", std::to_string(productId));
    return IAPOperationStatus::Fail;
  }
  for (const PurchaseProductConfig& config : _productConfigs) {
    if (config.ProductName == found->second->ProductName) {
      BuyProductID(config.IAPGPId);
      break;
    }
  }
  // Says only that the product is known. With the store not initialized, a `Fail` signal has
  // already been fired by now and the answer is still `Success`, so callers must take the outcome
  // from the signal.
  return IAPOperationStatus::Success;
}

// Both refusals fire at once and carry no product record; `AnswerPendingPurchase` takes such a
// signal as the answer to whatever is pending. A purchase that does start is answered later, by
// `OnPurchaseDelivered` or `OnPurchaseFailed`.
void PurchaseSystem::BuyProductID(const std::string& storeId) {
  if (!_initialized || !_store) {
    _signalBus->Fire(IAPBuyProductCompletedSignal{IAPOperationStatus::Fail, "Store not initialized.", nullptr, {}});
    return;
  }
  const auto product = _store->Product(storeId);
  if (!product || !product->availableToPurchase) {
    _signalBus->Fire(
        IAPBuyProductCompletedSignal{IAPOperationStatus::Fail,
                                     "Not purchasing product, either is not found or is not available for purchase.",
                                     nullptr,
                                     {}});
    return;
  }
  _store->Purchase(storeId);
}

// `Active` is never set for consumables, so they answer false however often they were bought; so
// does an unknown id.
bool PurchaseSystem::HasBought(std::int32_t productId) const {
  const auto found = _productDict.find(productId);
  return found != _productDict.end() && found->second->Active;
}

bool PurchaseSystem::HasActiveProducts(platform::ProductType productType) const {
  if (!_initialized) {
    ZRLogger(*_log).LogError(TAG, kNotInitialized);
    return false;
  }
  for (const PurchaseProductConfig& config : _productConfigs) {
    if (config.ProductType != static_cast<int>(productType)) continue;
    const auto found = _productDict.find(config.Id);
    if (found != _productDict.end() && found->second->Active) return true;
  }
  return false;
}

bool PurchaseSystem::RefreshSubscriptionStatus() {
  if (!_initialized || !_store) return false;
  for (const PurchaseProductConfig& config : _productConfigs) {
    if (config.ProductType != static_cast<int>(platform::ProductType::Subscription)) continue;
    const auto product = _store->Product(config.IAPGPId);
    // A subscription that the store does not know keeps the state it had.
    if (!product) continue;
    PurchaseProductInfo& info = *_productDict.at(config.Id);
    // A lapsed subscription stops counting as owned here, so that its privileges can be withdrawn.
    info.Active = product->hasReceipt;
    if (product->subscription) info.SubscriptionInfo = product->subscription;
  }
  return true;
}

bool PurchaseSystem::HasGranted(const std::string& orderId) const {
  return !orderId.empty() && _saveSystem->HasKey(GrantedKey(orderId));
}

// For order "A1" the first call saves the mark and answers true; a second call finds the mark and
// answers false, in a later run too once the mark is on disk. The mark and the caller's grant have
// to fall in the same frame to be committed together.
bool PurchaseSystem::ClaimOrder(const std::string& orderId) {
  // Without an order id there is nothing to tell a second delivery by; the store then sends it only once.
  if (!orderId.empty()) {
    if (HasGranted(orderId)) return false;
    _saveSystem->SaveInt(GrantedKey(orderId), 1);
  }
  // `ProcessPurchase` reads this right after its signal to learn whether a pending purchase took
  // the order.
  _claimedDuringDelivery = true;
  return true;
}

void PurchaseSystem::OnInitialized() {
  _initializing = false;
  // Set before the copy runs, so that `GetProductInfo` stops resetting prices. Until the copy is
  // done the records still show the configured ones; `IAPInitializeCompletedSignal` marks the
  // point where they are up to date.
  _initialized = true;
  _routineHost->Run(CopyStoreProducts(), "CopyStoreProducts");
}

Routine PurchaseSystem::CopyStoreProducts() {
  co_await Seconds(1);
  for (const PurchaseProductConfig& config : _productConfigs) {
    const auto product = _store->Product(config.IAPGPId);
    if (!product) continue;
    PurchaseProductInfo& info = *_productDict.at(config.Id);
    // Receipts only switch ownership on here; `RefreshSubscriptionStatus` is what switches a
    // lapsed subscription off.
    if (product->hasReceipt) {
      if (config.ProductType == static_cast<int>(platform::ProductType::Subscription)) {
        info.Active = true;
        info.SubscriptionInfo = product->subscription;
      } else if (config.ProductType == static_cast<int>(platform::ProductType::NonConsumable)) {
        info.Active = true;
      }
    }
    if (product->availableToPurchase) {
      // A store that names no price keeps the configured text, so a card never shows an empty price.
      if (!product->localizedPriceText.empty()) info.LocalizedPriceStr = product->localizedPriceText;
      info.Price = static_cast<float>(product->localizedPrice);
      info.IsoCurrencyCode = product->isoCurrencyCode;
      info.LocalizedDescription = product->localizedDescription;
      info.LocalizedTitle = product->localizedTitle;
    }
  }
  // Fired after the loop, so listeners find all the records updated.
  _signalBus->Fire(IAPInitializeCompletedSignal{IAPOperationStatus::Success, {}});
}

void PurchaseSystem::OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) {
  // `_initialized` stays false, so purchases keep being refused with a signal until a later set-up
  // succeeds.
  _initializing = false;
  const std::string name = platform::StoreInitFailureName(reason);
  if (message.empty()) {
    ZRLogger(*_log).LogError(TAG, "OnInitializeFailed:{0}", name);
  } else {
    ZRLogger(*_log).LogError(TAG, ZRLogger::FormatOrKeep("OnInitializeFailed:{0}, errorMsg: {1}", {name, message}));
  }
  _signalBus->Fire(IAPInitializeCompletedSignal{IAPOperationStatus::Fail, message});
}

void PurchaseSystem::OnPurchaseFailed(const std::string& storeId, platform::PurchaseFailure reason,
                                      const std::string&) {
  _signalBus->Fire(IAPBuyProductCompletedSignal{
      IAPOperationStatus::Fail,
      fmt::format("Buy Product[{}] failed! Reason: {}", storeId, platform::PurchaseFailureName(reason)),
      nullptr,
      {}});
}

// A system that is not present does not hold deliveries back. One that is present but never reads
// its table holds them for the whole run, and they stay uncompleted with the store.
bool PurchaseSystem::ReadyForDeliveries() const {
  return _configRead && (!_shopSystem || _shopSystem->IsConfigRead()) && (!_packSystem || _packSystem->IsConfigRead());
}

void PurchaseSystem::OnPurchaseDelivered(const platform::DeliveredPurchase& purchase) {
  // Deliveries keep their order: one that comes while others wait waits behind them.
  if (!ReadyForDeliveries() || !_heldDeliveries.empty()) {
    _heldDeliveries.push_back(purchase);
    // One waiting routine serves the whole queue: three deliveries that come before the tables are
    // read start it once.
    if (!_waitingForTables) {
      _waitingForTables = true;
      _routineHost->CallUntil([this] { return ReadyForDeliveries(); }, [this] { ReleaseHeldDeliveries(); });
    }
    return;
  }
  ProcessPurchase(purchase);
}

void PurchaseSystem::ReleaseHeldDeliveries() {
  // Needed because `ReadConfig` calls this directly, possibly before the other tables are read.
  if (!ReadyForDeliveries()) return;
  _waitingForTables = false;
  while (!_heldDeliveries.empty()) {
    const platform::DeliveredPurchase purchase = std::move(_heldDeliveries.front());
    // Taken off the queue before it is processed, so a delivery that arrives meanwhile can be
    // appended without touching this one, and the loop picks it up in the same pass.
    _heldDeliveries.pop_front();
    ProcessPurchase(purchase);
  }
}

void PurchaseSystem::ProcessPurchase(const platform::DeliveredPurchase& purchase) {
  const std::string& orderId = purchase.transactionId;
  const PurchaseProductConfig* config = nullptr;
  for (const PurchaseProductConfig& candidate : _productConfigs) {
    if (candidate.IAPGPId == purchase.product.storeId) {
      config = &candidate;
      break;
    }
  }
  if (!config) {
    _log->Warning("The store delivered {}, which the product table does not have; it is completed unused",
                  purchase.product.storeId);
    _routineHost->Run(CompleteWhenSaved(orderId), "CompletePurchase");
    return;
  }
  // Ownership is updated before the check for an earlier grant, so a redelivered subscription or
  // non-consumable counts as owned even though its contents are not granted again.
  PurchaseProductInfo& info = *_productDict.at(config->Id);
  if (config->ProductType == static_cast<int>(platform::ProductType::NonConsumable) ||
      config->ProductType == static_cast<int>(platform::ProductType::Subscription)) {
    info.Active = true;
  }
  if (config->ProductType == static_cast<int>(platform::ProductType::Subscription))
    info.SubscriptionInfo = purchase.product.subscription;

  if (HasGranted(orderId)) {
    // Granted in an earlier run that ended before the store heard of it: only the completion is missing.
    _log->Info("The order {} of {} was granted before; it is completed", orderId, config->IAPGPId);
    _routineHost->Run(CompleteWhenSaved(orderId), "CompletePurchase");
    return;
  }
  // Comes after the check above, so an order already marked as granted is not counted again in
  // analytics.
  Report(purchase.product, info);
  // Cleared before the signal, or a claim from an earlier delivery would pass for this one. With a
  // pack pending, the signal leads to `ClaimOrder`, the flag turns true and the fallback below is
  // skipped; with nothing pending it stays false and the seller is looked up.
  _claimedDuringDelivery = false;
  _signalBus->Fire(IAPBuyProductCompletedSignal{IAPOperationStatus::Success, "Purchase Successful", &info, orderId});
  if (!_claimedDuringDelivery) {
    // No pending purchase took it (the game ended during the purchase, say): it is granted as its screen
    // would have.
    if (!GrantUnclaimed(info, orderId))
      _log->Error("The store delivered {} (order {}), which nothing in the game sells", config->IAPGPId, orderId);
  }
  // Runs in the unsold case as well; the routine then keeps waiting for a grant mark before it
  // tells the store.
  _routineHost->Run(CompleteWhenSaved(orderId), "CompletePurchase");
}

// The systems are asked in a fixed order and the first that answers true ends the search, so an
// order is not offered to a second seller.
bool PurchaseSystem::GrantUnclaimed(PurchaseProductInfo& product, const std::string& orderId) {
  if (_subscriptionSystem && _subscriptionSystem->GrantDelivered(product, orderId)) return true;
  if (_shopSystem && _shopSystem->GrantDelivered(product, orderId)) return true;
  if (_packSystem && _packSystem->GrantDelivered(product, orderId)) return true;
  return false;
}

// The order id is taken by value, because the routine runs on over later frames, when the delivery
// it came from is gone.
Routine PurchaseSystem::CompleteWhenSaved(std::string orderId) {
  // The preferences commit at the end of the frame; the store hears of the grant only once it is on disk.
  if (orderId.empty()) co_return;  // the store cannot be told which
  const std::string key = GrantedKey(orderId);
  // Waits at least one frame, even for an order marked in an earlier run, and then checks once per
  // frame until the mark is on disk.
  do {
    co_await NextFrame();
  } while (!_preferences->IsSaved(key));
  if (_store) _store->CompletePurchase(orderId);
}

void PurchaseSystem::Report(const platform::StoreProduct& product, const PurchaseProductInfo& info) {
  if (!_analysisSystem) return;
  _analysisSystem->OnPurchased(product);
  // Counts the configured US dollar price: a product set at 4.99 counts as 4.99 even where the
  // store charges 35 in another currency and `Price` holds 35.
  _analysisSystem->CountPurchasePrice(info.ConfigPrice);
}

}  // namespace stelvane
