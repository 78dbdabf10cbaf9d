#pragma once

#include <cstdint>
#include <string>

namespace stelvane {

/// One row of the product table, as it was read. The store knows a product by `IAPGPId`; the rest of the
/// game names it by `Id`.
struct PurchaseProductConfig {
  std::int32_t Id = 0;
  std::string IAPGPId;
  std::string IAPIOSId;
  std::string ProductName;
  /// 0 consumable, 1 non-consumable, 2 subscription.
  std::int32_t ProductType = 0;
  std::int32_t BuyAmount = 0;
  /// In US dollars.
  float ProductPrice = 0;
  std::string ProductDes;
  std::int32_t DiscountRateCoefficient = 0;
  std::string UnitName;
  std::int32_t FreeTrialPeriod = 0;
};

}  // namespace stelvane
