#pragma once

#include <cstdint>
#include <string_view>

#include "framework/engine_names.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {
class Analytics;
}

namespace stelvane {

class DynamicProp;
class EncryptorUtils;
class UserSystem;
struct ServiceSettings;

/// The adapter of the event-tracking service: it tracks every event, attaches the region, the cluster and
/// the dynamic pair to each, and logs the user in with the game's user id.
class ThinkingDataAnalysisSDK final : public BaseAnalysisSDK {
 public:
  /// Every automatic event the service offers.
  static constexpr std::uint32_t AutoTrackAll = 243;
  static constexpr std::string_view LocalRegionKey = "ta_local_region";
  static constexpr std::string_view ClusterRegionKey = "ta_cluster_region";
  static constexpr std::string_view ClusterRegion = "US";

  std::string_view Name() const override { return "ThinkingDataAnalysisSDK"; }
  void Initialize() override;
  void OnEvent(const std::string& eventName, const nlohmann::json& parameters) override;

 private:
  Injected<platform::Analytics> _analytics;
  Injected<UserSystem> _userSystem;
  Injected<DynamicProp> _dynamicProp;
  Injected<engine::Log> _log;
  Injected<ServiceSettings> _settings{kOptional};
  Injected<EncryptorUtils> _encryptor{kOptional};
};

}  // namespace stelvane
