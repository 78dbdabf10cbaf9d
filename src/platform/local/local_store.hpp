#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/local/deferred_calls.hpp"
#include "platform/local/store_ledger.hpp"
#include "platform/store_service.hpp"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace stelvane::platform {

class SheetStack;

/// How the local store presents one product. A product with no listing is sold under its store id.
struct StoreListing {
  std::string storeId;
  std::string title;
  std::string description;
  double price = 0.99;
  std::string currencyCode = "USD";
  bool available = true;
};

struct LocalStoreOptions {
  /// How long set-up and answers take.
  double answerSeconds = 0.3;
  int subscriptionDays = 30;
  std::vector<StoreListing> listings;
  glm::vec2 screen{1080, 1920};
};

/// A store that takes no money: purchases go through its own sheet and into its ledger, subscriptions run for
/// 30 days from the wall clock, and every purchase the game has not completed is delivered again at each set-up.
class LocalStore final : public StoreService {
 public:
  LocalStore(engine::Log& log, SheetStack& sheets, engine::WallClock& clock, std::filesystem::path ledgerFile,
             LocalStoreOptions options);

  /// A store that is down refuses set-up and purchases.
  void SetDown(bool down) { _down = down; }
  /// Every confirmed purchase fails with `failure` until it is cleared.
  void SetFailure(std::optional<PurchaseFailure> failure) { _failure = failure; }
  /// Ends the running subscription of that product now; false when none runs.
  bool Expire(const std::string& storeId);
  void SetListing(StoreListing listing);
  void Update(double seconds) { _calls.Advance(seconds); }
  const StoreLedger& Ledger() const { return _ledger; }

  void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
  bool IsInitialized() const override { return _initialized; }
  std::vector<StoreProduct> Products() const override;
  std::optional<StoreProduct> Product(const std::string& storeId) const override;
  void Purchase(const std::string& storeId) override;
  void CompletePurchase(const std::string& transactionId) override;

 private:
  StoreListing ListingOf(const std::string& storeId) const;
  const ProductDefinition* Definition(const std::string& storeId) const;
  StoreProduct Describe(const ProductDefinition& definition) const;
  std::string Receipt(const LedgerOrder& order) const;
  void Fail(const std::string& storeId, PurchaseFailure reason, const std::string& message);
  void Confirmed(const ProductDefinition& definition);
  void Deliver(const LedgerOrder& order);

  engine::Log& _log;
  SheetStack& _sheets;
  engine::WallClock& _clock;
  LocalStoreOptions _options;
  StoreLedger _ledger;
  DeferredCalls _calls;
  StoreListener* _listener = nullptr;
  std::vector<ProductDefinition> _products;
  bool _initializing = false;
  bool _initialized = false;
  bool _down = false;
  bool _purchasing = false;
  std::optional<PurchaseFailure> _failure;
  /// Orders delivered in this run: a delivery that the game has not completed comes again only after a restart.
  std::set<std::string> _delivered;
};

}  // namespace stelvane::platform
