#pragma once

#include <cstdint>
#include <string>

namespace stelvane {

enum class ShowResult { Error = -1, Complete = 0, Skip = 1 };
enum class BannerPosition { Top = 0, Bottom = 1 };

/// What the ad adapter tells its listener about one ad event. Fields an event has nothing for stay empty.
struct AdCallbackInfo {
  std::string SceneId;
  /// The ad unit.
  std::string Id;
  /// One of the adapter's ad type names, or in revenue reports the ad's format as the service names it.
  std::string Type;
  /// Revenue reports: the network that served the ad.
  std::string Platform;
  std::string PlacementId;
  std::int32_t Code = 0;
  std::string ErrMsg;
  ShowResult ShowResult = ShowResult::Complete;
  double Revenue = 0;
  std::string CurrencyType;
  bool IsRewarded = false;
  std::int32_t PrecisionType = 0;
  std::string Precision;
  std::string CountryCode;
  std::string Placement;
  std::string NetworkPlacement;
  std::string Format;
};

}  // namespace stelvane
