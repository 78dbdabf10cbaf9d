#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store_service.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {

/// One purchase the local store has taken.
struct LedgerOrder {
  std::string orderId;
  std::string storeId;
  ProductType type = ProductType::Consumable;
  std::int64_t purchaseMilliseconds = 0;
  /// Subscriptions end then.
  std::optional<std::int64_t> expiryMilliseconds;
  /// The game has granted it; until then it is delivered again at every set-up.
  bool completed = false;
};

/// The local store's own record of purchases, kept in a JSON file among the player's files and replaced whole
/// at every change, so a crash leaves the old record or the new one. Order ids are never reused, also across
/// runs.
class StoreLedger {
 public:
  /// Reads the file; a missing one is an empty ledger, and an unreadable one is moved aside (and reported) so
  /// that nothing overwrites it.
  StoreLedger(std::filesystem::path file, engine::Log& log);

  const std::vector<LedgerOrder>& Orders() const { return _orders; }
  /// Adds an order with a fresh id; it is kept only once `Save` succeeds.
  LedgerOrder& Add(const std::string& storeId, ProductType type, std::int64_t nowMilliseconds,
                   std::optional<std::int64_t> expiryMilliseconds);
  void RemoveLast();
  LedgerOrder* Find(const std::string& orderId);
  std::vector<LedgerOrder>& MutableOrders() { return _orders; }

  [[nodiscard]] bool Save();

 private:
  std::filesystem::path _file;
  engine::Log& _log;
  std::vector<LedgerOrder> _orders;
  std::uint64_t _nextOrder = 1;
};

}  // namespace stelvane::platform
