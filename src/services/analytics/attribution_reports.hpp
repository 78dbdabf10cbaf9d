#pragma once

#include "platform/attribution.hpp"
#include "platform/store_service.hpp"
#include "services/analytics/ad_revenue_analysis_info.hpp"

namespace stelvane {

/// What an attribution service is told of a paid ad and of a purchase, the same for every such service.
inline platform::AdRevenueReport AdRevenueReportOf(const AdRevenueAnalysisInfo& info) {
  platform::AdRevenueReport report;
  report.adPlatform = info.MediationNetworkName;
  report.currency = info.CurrencyCode;
  report.revenue = info.Revenue;
  report.adUnitId = info.Id;
  report.networkName = info.Platform;
  return report;
}

inline platform::PurchaseReport PurchaseReportOf(const platform::StoreProduct& product) {
  platform::PurchaseReport report;
  report.storeId = product.storeId;
  report.transactionId = product.transactionId;
  report.receipt = product.receipt;
  report.currency = product.isoCurrencyCode;
  report.price = product.localizedPrice;
  return report;
}

}  // namespace stelvane
