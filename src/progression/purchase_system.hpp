#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "platform/store_service.hpp"
#include "progression/economy_types.hpp"
#include "progression/purchase_product_config.hpp"
#include "progression/purchase_product_info.hpp"

namespace engine {
class Log;
class Preferences;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class PackSystem;
class ResSystem;
class RoutineHost;
class SaveSystem;
class ShopSystem;
class SubscriptionSystem;

/// The game's side of in-app purchasing. It reads the product table, sets the store up with every product,
/// starts the purchases that the shop, the packs and the subscriptions ask for, and turns the store's
/// answers into `IAPBuyProductCompletedSignal`.
///
/// What was paid for is never lost and never granted twice, wherever the program stops: a delivery is held
/// until the shop and pack tables are read; every delivered order is granted exactly once (by the system
/// with a purchase pending for it, or else by the one that sells the product), and the order is marked
/// granted in the same frame, so both reach the disk in one transaction; the store is told the purchase
/// is complete only once that frame's commit went through. Until then the store delivers it again at the
/// next start, and an order marked granted is then only completed.
class PurchaseSystem final : public platform::StoreListener {
 public:
  static constexpr std::string_view ConfigAddress = "PurchaseProductConfig";
  static constexpr std::string_view TAG = "Purchase";
  /// Marks an order whose contents were granted (placeholder: the store's order id).
  static constexpr std::string_view GrantedOrderKey = "iap_granted_{}";

  /// Reads the table, waits for it, then starts the store's set-up (not waiting for its answer).
  Routine Initialize();
  /// Loads and reads the table, then calls `onCompleted` (also when the table is missing or damaged, which
  /// is logged: the game then sells nothing).
  void LoadConfig(std::function<void()> onCompleted);
  /// Reads the table's bytes; false (logged) when a record is damaged, leaving the records before it.
  bool ReadConfig(std::span<const std::byte> bytes);
  bool IsConfigRead() const { return _configRead; }
  void InitializeIAP();
  bool IsInitialized() const { return _initialized; }

  /// The shared record of a product; null for an id not in the table. Before the store is set up it
  /// carries the configured price ("4.99 USD").
  PurchaseProductInfo* GetProductInfo(std::int32_t productId);
  const std::vector<PurchaseProductConfig>& ProductConfigs() const { return _productConfigs; }
  /// `Fail` for an id not in the table (nothing is fired); otherwise `Success`, and the outcome comes with
  /// the signal, possibly before this returns.
  IAPOperationStatus BuyProduct(std::int32_t productId);
  bool HasBought(std::int32_t productId) const;
  bool HasActiveProducts(platform::ProductType productType) const;
  /// Makes each subscription's ownership follow the store's receipt, lapsed ones included; false (and
  /// nothing changes) while the store is not set up.
  bool RefreshSubscriptionStatus();

  /// Whether the contents of that order were granted, in this run or an earlier one.
  bool HasGranted(const std::string& orderId) const;
  /// To be called by whoever grants a delivered order, right before granting: records the grant and answers
  /// true, or answers false when the order was granted already and must not be granted again.
  [[nodiscard]] bool ClaimOrder(const std::string& orderId);

  void OnInitialized() override;
  void OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) override;
  void OnPurchaseDelivered(const platform::DeliveredPurchase& purchase) override;
  void OnPurchaseFailed(const std::string& storeId, platform::PurchaseFailure reason,
                        const std::string& message) override;

 private:
  static std::string GrantedKey(const std::string& orderId);
  Routine CopyStoreProducts();
  void BuyProductID(const std::string& storeId);
  /// The shop's and the packs' tables are read, so every delivery can find what it bought.
  bool ReadyForDeliveries() const;
  void ReleaseHeldDeliveries();
  void ProcessPurchase(const platform::DeliveredPurchase& purchase);
  /// Grants an order that no pending purchase took, through the system that sells the product.
  bool GrantUnclaimed(PurchaseProductInfo& product, const std::string& orderId);
  Routine CompleteWhenSaved(std::string orderId);
  void Report(const platform::StoreProduct& product, const PurchaseProductInfo& info);

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<RoutineHost> _routineHost;
  Injected<engine::Preferences> _preferences;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<platform::StoreService> _store{kOptional};
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<ShopSystem> _shopSystem{kOptional};
  Injected<PackSystem> _packSystem{kOptional};
  Injected<SubscriptionSystem> _subscriptionSystem{kOptional};

  std::vector<PurchaseProductConfig> _productConfigs;
  std::map<std::int32_t, std::unique_ptr<PurchaseProductInfo>> _productDict;
  bool _configRead = false;
  bool _initialized = false;
  bool _initializing = false;
  std::deque<platform::DeliveredPurchase> _heldDeliveries;
  bool _waitingForTables = false;
  /// Set when a system claims the order being delivered.
  bool _claimedDuringDelivery = false;
};

}  // namespace stelvane
