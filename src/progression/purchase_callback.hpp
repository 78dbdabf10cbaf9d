#pragma once

#include <functional>
#include <string>

namespace stelvane {

/// How the shop, the packs and the subscriptions answer the screen that asked for a purchase: (success,
/// order id, message).
using PurchaseCallback = std::function<void(bool success, const std::string& orderId, const std::string& message)>;

}  // namespace stelvane
