#pragma once

#include <string>

namespace stelvane {

/// One paid ad impression, as the analytics adapters take it.
struct AdRevenueAnalysisInfo {
  std::string MediationNetworkName;
  std::string Id;
  std::string Type;
  std::string Platform;
  double Revenue = 0;
  std::string CurrencyCode;
  std::string CountryCode;

  std::string ToString() const;
};

}  // namespace stelvane
