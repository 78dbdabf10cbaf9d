/*
 * Loads the purchase list and the order counter from a JSON file, changes them in memory and
 * writes both back in full. The constructor reads the keys that `Save` writes, so a key renamed in
 * one must be renamed in the other. `Add` and `RemoveLast` touch memory only, and `Save` has to
 * follow for a change to outlast the run.
 */
#include "platform/local/store_ledger.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace stelvane::platform {

StoreLedger::StoreLedger(std::filesystem::path file, engine::Log& log) : _file(std::move(file)), _log(log) {
  if (!engine::Files::FileExists(_file)) return;
  try {
    const nlohmann::json json = nlohmann::json::parse(engine::Files::Read(_file).value_or(""));
    _nextOrder = json.at("nextOrder").get<std::uint64_t>();
    // `at` throws for a missing key and `get` for a wrong type, so one bad entry sends the whole
    // file to the handler below.
    for (const nlohmann::json& entry : json.at("orders")) {
      LedgerOrder order;
      order.orderId = entry.at("orderId").get<std::string>();
      order.storeId = entry.at("storeId").get<std::string>();
      order.type = static_cast<ProductType>(entry.at("type").get<int>());
      order.purchaseMilliseconds = entry.at("purchased").get<std::int64_t>();
      if (entry.contains("expires")) order.expiryMilliseconds = entry.at("expires").get<std::int64_t>();
      order.completed = entry.at("completed").get<bool>();
      _orders.push_back(std::move(order));
    }
  } catch (const std::exception& error) {
    // Entries parsed before the fault are dropped, so a partly read list is not taken for the
    // whole.
    _orders.clear();
    _nextOrder = 1;
    std::filesystem::path aside = _file;
    aside += ".unreadable";
    _log.Error("the store's ledger {} cannot be read ({}); it is kept as {}", _file.string(), error.what(),
               aside.string());
    if (const std::error_code moved = engine::Files::Rename(_file, aside))
      _log.Error("cannot move the ledger aside: {}", moved.message());
  }
}

LedgerOrder& StoreLedger::Add(const std::string& storeId, ProductType type, std::int64_t nowMilliseconds,
                              std::optional<std::int64_t> expiryMilliseconds) {
  LedgerOrder order;
  // The number is padded to six digits, so order 7 becomes LOCAL.000007; a longer number is
  // written in full.
  order.orderId = fmt::format("LOCAL.{:06}", _nextOrder++);
  order.storeId = storeId;
  order.type = type;
  order.purchaseMilliseconds = nowMilliseconds;
  order.expiryMilliseconds = expiryMilliseconds;
  _orders.push_back(std::move(order));
  // The reference points into the vector, so a later `Add` may invalidate it.
  return _orders.back();
}

// The counter stays advanced, so the removed order's number is skipped.
void StoreLedger::RemoveLast() {
  if (!_orders.empty()) _orders.pop_back();
}

LedgerOrder* StoreLedger::Find(const std::string& orderId) {
  for (LedgerOrder& order : _orders)
    if (order.orderId == orderId) return &order;
  return nullptr;
}

bool StoreLedger::Save() {
  nlohmann::json orders = nlohmann::json::array();
  for (const LedgerOrder& order : _orders) {
    nlohmann::json entry{{"orderId", order.orderId},
                         {"storeId", order.storeId},
                         {"type", static_cast<int>(order.type)},
                         {"purchased", order.purchaseMilliseconds},
                         {"completed", order.completed}};
    // Left out when there is no expiry; the constructor tests for the key before reading it.
    if (order.expiryMilliseconds) entry["expires"] = *order.expiryMilliseconds;
    orders.push_back(std::move(entry));
  }
  const nlohmann::json json{{"version", 1}, {"nextOrder", _nextOrder}, {"orders", std::move(orders)}};
  if (const std::error_code error = engine::Files::Write(_file, json.dump(2))) {
    _log.Error("cannot write the store's ledger {}: {}", _file.string(), error.message());
    return false;
  }
  return true;
}

}  // namespace stelvane::platform
