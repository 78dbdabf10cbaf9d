/*
 * Renders an ad impression as one line of name:value pairs; values are not escaped, so a comma
 * inside one reads like a separator.
 */
#include "services/analytics/ad_revenue_analysis_info.hpp"

#include <fmt/format.h>

namespace stelvane {

std::string AdRevenueAnalysisInfo::ToString() const {
  return fmt::format("MediationNetworkName:{},Id:{},Type:{},Platform:{},Revenue:{},CurrencyCode:{},CountryCode:{}",
                     MediationNetworkName, Id, Type, Platform, Revenue, CurrencyCode, CountryCode);
}

}  // namespace stelvane
