/*
 * Runs each purchase from request to completion against a saved ledger of orders. Set-up answers
 * after a delay through the deferred calls, and open orders are then delivered again. A purchase
 * that passes its checks opens a sheet, and a confirmed one must be saved before the listener gets
 * it. Ownership and subscription state are not stored but worked out from the ledger at each
 * query. Set-up and refusals are answered only as `Update` advances the deferred calls.
 */
#include "platform/local/local_store.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "platform/local/purchase_sheet.hpp"
#include "platform/local/sheet_stack.hpp"

namespace stelvane::platform {

namespace {
// Must be 64-bit: 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;

// A price of 0.99 USD gives "$0.99"; 4.5 EUR gives "4.50 EUR".
std::string PriceText(double price, const std::string& currency) {
  if (currency == "USD") return fmt::format("${:.2f}", price);
  return fmt::format("{:.2f} {}", price, currency);
}
}  // namespace

LocalStore::LocalStore(engine::Log& log, SheetStack& sheets, engine::WallClock& clock, std::filesystem::path ledgerFile,
                       LocalStoreOptions options)
    : _log(log),
      _sheets(sheets),
      _clock(clock),
      _options(std::move(options)),
      _ledger(std::move(ledgerFile), log),
      _calls(log) {}

// The old entry has to go because `ListingOf` takes the first match. The new one counts from the
// next query on, since no description is kept.
void LocalStore::SetListing(StoreListing listing) {
  std::erase_if(_options.listings, [&](const StoreListing& other) { return other.storeId == listing.storeId; });
  _options.listings.push_back(std::move(listing));
}

StoreListing LocalStore::ListingOf(const std::string& storeId) const {
  for (const StoreListing& listing : _options.listings)
    if (listing.storeId == storeId) return listing;
  // The default price of 0.99 stays when the game configured none above zero.
  StoreListing listing;
  listing.storeId = storeId;
  listing.title = storeId;
  // Unlisted, a product sells at the game's own price rather than one price for everything.
  if (const ProductDefinition* definition = Definition(storeId); definition && definition->configuredPrice > 0) {
    listing.price = definition->configuredPrice;
  }
  return listing;
}

// The pointer leads into `_products`, so it must not be kept across a set-up that replaces the
// list.
const ProductDefinition* LocalStore::Definition(const std::string& storeId) const {
  for (const ProductDefinition& product : _products)
    if (product.storeId == storeId) return &product;
  return nullptr;
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
  // After a failed set-up both flags are false, so the game may try again; after a successful one
  // further calls do nothing.
  if (_initializing || _initialized) return;
  _initializing = true;
  _listener = &listener;
  _products = std::move(products);
  _calls.After(_options.answerSeconds, [this] {
    _initializing = false;
    // Read when the answer is due, not when set-up was asked for, so a switch thrown during the
    // wait still counts.
    if (_down) {
      _listener->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable, "The store cannot be reached");
      return;
    }
    // Set before the listener is told, so that it can already query products and buy from inside
    // `OnInitialized`.
    _initialized = true;
    _listener->OnInitialized();
    // A purchase that the game never completed (it ended during the purchase, say) comes again.
    for (const LedgerOrder& order : _ledger.Orders())
      if (!order.completed && Definition(order.storeId)) Deliver(order);
  });
}

// Built from the order's stored fields alone, so an order delivered again carries the same
// receipt.
std::string LocalStore::Receipt(const LedgerOrder& order) const {
  return nlohmann::json{{"Store", "LocalStore"},
                        {"TransactionID", order.orderId},
                        {"ProductID", order.storeId},
                        {"PurchaseTime", order.purchaseMilliseconds}}
      .dump();
}

StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
  const StoreListing listing = ListingOf(definition.storeId);
  StoreProduct product;
  product.storeId = definition.storeId;
  product.type = definition.type;
  product.availableToPurchase = listing.available;
  product.localizedPrice = listing.price;
  product.isoCurrencyCode = listing.currencyCode;
  product.localizedPriceText = PriceText(listing.price, listing.currencyCode);
  product.localizedTitle = listing.title;
  product.localizedDescription = listing.description;

  const std::int64_t now = _clock.NowMilliseconds();
  // `receipt` is the order that proves ownership now, `latest` the last one of this product
  // whatever its state. Later orders overwrite earlier ones in both.
  const LedgerOrder* receipt = nullptr;
  const LedgerOrder* latest = nullptr;
  for (const LedgerOrder& order : _ledger.Orders()) {
    if (order.storeId != definition.storeId) continue;
    latest = &order;
    switch (definition.type) {
      case ProductType::Consumable:
        // A completed consumable is used up and proves nothing, which lets it be bought again.
        if (!order.completed) receipt = &order;
        break;
      case ProductType::NonConsumable:
        // One order is enough for good, completed or not.
        receipt = &order;
        break;
      case ProductType::Subscription:
        // Strictly later than now, so an order that `Expire` has just ended no longer counts.
        if (order.expiryMilliseconds && *order.expiryMilliseconds > now) receipt = &order;
        break;
    }
  }
  if (receipt) {
    product.hasReceipt = true;
    product.receipt = Receipt(*receipt);
    product.transactionId = receipt->orderId;
  }
  // The details outlast the subscription, so the game can tell an ended one from one never bought.
  // With an expiry of 1,000 and a clock at 1,500, `expired` is true and the remaining time is 0,
  // not -500.
  if (definition.type == ProductType::Subscription && latest && latest->expiryMilliseconds) {
    const LedgerOrder& shown = receipt ? *receipt : *latest;
    SubscriptionDetails details;
    details.purchaseMilliseconds = shown.purchaseMilliseconds;
    details.expiryMilliseconds = *shown.expiryMilliseconds;
    details.subscribed = details.expiryMilliseconds > now;
    details.expired = !details.subscribed;
    details.remainingMilliseconds = std::max<std::int64_t>(0, details.expiryMilliseconds - now);
    details.periodDays = _options.subscriptionDays;
    product.subscription = details;
  }
  return product;
}

std::vector<StoreProduct> LocalStore::Products() const {
  std::vector<StoreProduct> products;
  if (!_initialized) return products;
  for (const ProductDefinition& definition : _products) products.push_back(Describe(definition));
  return products;
}

std::optional<StoreProduct> LocalStore::Product(const std::string& storeId) const {
  // Before set-up has succeeded every id is unknown, just as `Products` is empty.
  const ProductDefinition* definition = _initialized ? Definition(storeId) : nullptr;
  if (!definition) return std::nullopt;
  return Describe(*definition);
}

void LocalStore::Fail(const std::string& storeId, PurchaseFailure reason, const std::string& message) {
  // The strings are captured by value because the caller's references may be gone when the call
  // runs.
  _calls.After(0, [this, storeId, reason, message] {
    if (_listener) _listener->OnPurchaseFailed(storeId, reason, message);
  });
}

void LocalStore::Purchase(const std::string& storeId) {
  if (!_listener) _log.Warning("a purchase of {} was asked for before the store was set up", storeId);
  // Set-up can have succeeded before the store went down, so both are checked.
  if (!_initialized || _down)
    return Fail(storeId, PurchaseFailure::PurchasingUnavailable, "The store is not available");
  const ProductDefinition* definition = Definition(storeId);
  if (!definition || !ListingOf(storeId).available)
    return Fail(storeId, PurchaseFailure::ProductUnavailable, "The product is not for sale");
  // One flag serves all products: a second sheet is refused even for a different product.
  if (_purchasing) return Fail(storeId, PurchaseFailure::ExistingPurchasePending, "Another purchase is under way");
  // Covers every product type, so a consumable cannot be bought again until `CompletePurchase` has
  // closed its last order.
  for (const LedgerOrder& order : _ledger.Orders())
    if (order.storeId == storeId && !order.completed)
      return Fail(storeId, PurchaseFailure::ExistingPurchasePending, "An earlier purchase awaits completion");
  const StoreProduct product = Describe(*definition);
  // An ended subscription has no receipt and passes, so it can be renewed.
  if (product.type != ProductType::Consumable && product.hasReceipt)
    return Fail(storeId, PurchaseFailure::DuplicateTransaction, "The product is owned already");

  _purchasing = true;
  // The sheet answers later, so the callback holds its own copy instead of a pointer into
  // `_products`.
  const ProductDefinition chosen = *definition;
  _sheets.Open(std::make_unique<PurchaseSheet>(
      PurchaseSheet::Offer{product.localizedTitle, product.localizedDescription, product.localizedPriceText},
      _options.screen, [this, chosen](bool confirmed) {
        // Cleared before the listener hears anything, so that it may start another purchase from
        // its callback.
        _purchasing = false;
        if (!confirmed) {
          if (_listener)
            _listener->OnPurchaseFailed(chosen.storeId, PurchaseFailure::UserCancelled, "The player cancelled");
          return;
        }
        Confirmed(chosen);
      }));
}

void LocalStore::Confirmed(const ProductDefinition& definition) {
  // Checked again because the store may have gone down while the sheet was open. The listener
  // needs no check here: `Purchase` opens a sheet only after set-up, which stored it.
  if (_down) {
    _listener->OnPurchaseFailed(definition.storeId, PurchaseFailure::PurchasingUnavailable,
                                "The store is not available");
    return;
  }
  // A forced failure comes before the ledger is touched, so it leaves no order behind.
  if (_failure) {
    _listener->OnPurchaseFailed(definition.storeId, *_failure,
                                fmt::format("The purchase failed: {}", PurchaseFailureName(*_failure)));
    return;
  }
  const std::int64_t now = _clock.NowMilliseconds();
  std::optional<std::int64_t> expiry;
  if (definition.type == ProductType::Subscription) expiry = now + _options.subscriptionDays * kDayMilliseconds;
  // A copy, so it does not depend on the ledger's own storage while it is delivered.
  const LedgerOrder order = _ledger.Add(definition.storeId, definition.type, now, expiry);
  if (!_ledger.Save()) {
    // Nothing was taken, and a purchase the store cannot remember must not be handed out.
    _ledger.RemoveLast();
    _listener->OnPurchaseFailed(definition.storeId, PurchaseFailure::Unknown, "The purchase could not be recorded");
    return;
  }
  Deliver(order);
}

void LocalStore::Deliver(const LedgerOrder& order) {
  // `insert` reports false for an id already in the set, so an order goes out at most once in the
  // life of this object.
  if (!_delivered.insert(order.orderId).second) return;
  const ProductDefinition* definition = Definition(order.storeId);
  if (!definition || !_listener) return;
  DeliveredPurchase purchase;
  // Described after the order entered the ledger, so a new purchase shows up as owned. The receipt
  // below is that of this very order, even where an ended subscription leaves the product without
  // one.
  purchase.product = Describe(*definition);
  purchase.transactionId = order.orderId;
  purchase.receipt = Receipt(order);
  _listener->OnPurchaseDelivered(purchase);
}

void LocalStore::CompletePurchase(const std::string& transactionId) {
  LedgerOrder* order = _ledger.Find(transactionId);
  if (!order) {
    _log.Warning("the store knows no purchase {} to complete", transactionId);
    return;
  }
  // Completing twice is harmless and saves nothing the second time.
  if (order->completed) return;
  order->completed = true;
  // Undone when saving fails, so the order stays open in memory too and the game can complete it
  // again.
  if (!_ledger.Save()) order->completed = false;
}

bool LocalStore::Expire(const std::string& storeId) {
  const std::int64_t now = _clock.NowMilliseconds();
  bool expired = false;
  for (LedgerOrder& order : _ledger.MutableOrders()) {
    // Skips orders without an expiry and those already over, so a second call finds nothing and
    // returns false.
    if (order.storeId != storeId || !order.expiryMilliseconds || *order.expiryMilliseconds <= now) continue;
    order.expiryMilliseconds = now;
    expired = true;
  }
  // The result is true even when saving fails, because this run already treats the subscription as
  // ended.
  if (expired && !_ledger.Save()) _log.Error("the subscription's end could not be recorded");
  return expired;
}

}  // namespace stelvane::platform
