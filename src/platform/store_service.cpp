/*
 * Translates purchase failures to names and back through one table, and names set-up failures with
 * a switch.
 */
#include "platform/store_service.hpp"

#include <array>
#include <utility>

namespace stelvane::platform {

namespace {
// Both directions search this table, so a new failure needs its pair here; without one it is named
// Unknown and its own name does not parse.
constexpr std::array kPurchaseFailures{
    std::pair{PurchaseFailure::PurchasingUnavailable, "PurchasingUnavailable"},
    std::pair{PurchaseFailure::ExistingPurchasePending, "ExistingPurchasePending"},
    std::pair{PurchaseFailure::ProductUnavailable, "ProductUnavailable"},
    std::pair{PurchaseFailure::SignatureInvalid, "SignatureInvalid"},
    std::pair{PurchaseFailure::UserCancelled, "UserCancelled"},
    std::pair{PurchaseFailure::PaymentDeclined, "PaymentDeclined"},
    std::pair{PurchaseFailure::DuplicateTransaction, "DuplicateTransaction"},
    std::pair{PurchaseFailure::Unknown, "Unknown"},
};
}  // namespace

const char* PurchaseFailureName(PurchaseFailure failure) {
  for (const auto& [value, name] : kPurchaseFailures)
    if (value == failure) return name;
  return "Unknown";
}

const char* StoreInitFailureName(StoreInitFailure failure) {
  switch (failure) {
    case StoreInitFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable:
      return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators above.
  return "PurchasingUnavailable";
}

// The match is exact, so a name in other letter case gives none, while the text Unknown gives the
// `Unknown` failure.
std::optional<PurchaseFailure> ParsePurchaseFailure(const std::string& name) {
  for (const auto& [value, text] : kPurchaseFailures)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace stelvane::platform
