#pragma once

#include "framework/engine_names.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {
class Analytics;
class Attribution;
}  // namespace stelvane::platform

namespace stelvane {

class CustomSingularDeviceAttributionCallbackHandler;
class DeepLinkHandler;
class EncryptorUtils;
struct ServiceSettings;

/// The adapter of the attribution service: it hears ad revenue and completed purchases, and hands the
/// service's links and device attribution to the two handlers that can make the player a campaign user.
class SingularAnalysisSDK final : public BaseAnalysisSDK {
 public:
  static constexpr int TrackingAuthorizationWaitSeconds = 300;
  static constexpr std::string_view AppVersionKey = "app_version";

  std::string_view Name() const override { return "SingularAnalysisSDK"; }
  void Initialize() override;
  void OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) override;
  void OnPurchased(const platform::StoreProduct& product) override;

 private:
  Injected<platform::Attribution> _attribution;
  Injected<platform::Analytics> _analytics;
  Injected<CustomSingularDeviceAttributionCallbackHandler> _singularDeviceAttributionCallbackHandler;
  Injected<DeepLinkHandler> _deepLinkHandler;
  Injected<engine::Log> _log;
  Injected<ServiceSettings> _settings{kOptional};
  Injected<EncryptorUtils> _encryptor{kOptional};
};

}  // namespace stelvane
