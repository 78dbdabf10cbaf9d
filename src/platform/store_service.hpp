#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stelvane::platform {

/// The kinds of product a store sells; the numbers are those of the game's product table.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product the game offers, as it tells the store at set-up.
struct ProductDefinition {
  std::string storeId;
  ProductType type = ProductType::Consumable;
  /// The game's own price in US dollars, for a store that has no price list of its own; 0 for none.
  double configuredPrice = 0;
};

/// The state of a subscription the player holds or held.
struct SubscriptionDetails {
  std::int64_t purchaseMilliseconds = 0;
  std::int64_t expiryMilliseconds = 0;
  bool subscribed = false;
  bool expired = false;
  bool autoRenewing = false;
  std::int64_t remainingMilliseconds = 0;
  int periodDays = 0;
};

/// One product of the store's collection, as the store knows it at the moment of asking.
struct StoreProduct {
  std::string storeId;
  ProductType type = ProductType::Consumable;
  /// The store sells it now.
  bool availableToPurchase = false;
  /// The player owns it: a non-consumable bought, a subscription running, a consumable not yet completed.
  bool hasReceipt = false;
  std::string receipt;
  /// The transaction behind the receipt; empty without one.
  std::string transactionId;
  std::string localizedPriceText;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
  /// For subscriptions the player has held.
  std::optional<SubscriptionDetails> subscription;
};

/// A purchase the store delivers; the store delivers it again at every set-up until the game completes it.
struct DeliveredPurchase {
  StoreProduct product;
  std::string transactionId;
  std::string receipt;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

/// The failure's name, as the store's reports spell it ("UserCancelled").
const char* PurchaseFailureName(PurchaseFailure failure);
const char* StoreInitFailureName(StoreInitFailure failure);
/// The failure of that name; none for a name the store does not know.
std::optional<PurchaseFailure> ParsePurchaseFailure(const std::string& name);

/// Receives the store's answers, always on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
  /// Deliveries include purchases of earlier runs that were never completed.
  virtual void OnPurchaseDelivered(const DeliveredPurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& storeId, PurchaseFailure reason, const std::string& message) = 0;
};

/// In-app purchasing: set up with the game's products and a listener, then the product collection, purchases
/// with their own sheet, and completion of what was delivered.
class StoreService {
 public:
  virtual ~StoreService() = default;

  /// Answered later by `OnInitialized` or `OnInitializeFailed`. The listener must outlive the store.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
  virtual bool IsInitialized() const = 0;

  /// The collection, in the order of the definitions; empty before set-up.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual std::optional<StoreProduct> Product(const std::string& storeId) const = 0;

  /// Starts a purchase; answered later by `OnPurchaseDelivered` or `OnPurchaseFailed`. Before `Initialize` there
  /// is no listener, so nothing answers.
  virtual void Purchase(const std::string& storeId) = 0;
  /// Tells the store that the game has granted a delivered purchase, so it is not delivered again.
  virtual void CompletePurchase(const std::string& transactionId) = 0;
};

}  // namespace stelvane::platform
