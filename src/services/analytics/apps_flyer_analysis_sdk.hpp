#pragma once

#include "framework/engine_names.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace engine {
class Log;
class Scene;
}  // namespace engine

namespace stelvane::platform {
class Attribution;
}

namespace stelvane {

class AppsFlyerDeepLinkHandler;
class AppsFlyerDeviceAttributionCallbackHandler;
class AppsFlyerObjectScript;
class EncryptorUtils;
struct ServiceSettings;

/// The adapter of the second attribution path, which nothing binds: ad revenue and purchases go to the
/// attribution service, and its links and conversion data to the path's two handlers, when they are set.
class AppsFlyerAnalysisSDK final : public BaseAnalysisSDK {
 public:
  std::string_view Name() const override { return "AppsFlyerAnalysisSDK"; }
  void Initialize() override;
  void OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) override;
  void OnPurchased(const platform::StoreProduct& product) override;

  void OnDeepLinkReceived(const std::string& deepLink);
  void OnConversionDataGot(const std::string& channel, const std::string& status);

 private:
  Injected<engine::Scene> _scene;
  Injected<platform::Attribution> _attribution;
  Injected<engine::Log> _log;
  Injected<AppsFlyerDeviceAttributionCallbackHandler> _deviceAttributionCallbackHandler{kOptional};
  Injected<AppsFlyerDeepLinkHandler> _deepLinkHandler{kOptional};
  Injected<ServiceSettings> _settings{kOptional};
  Injected<EncryptorUtils> _encryptor{kOptional};
  AppsFlyerObjectScript* _script = nullptr;
};

}  // namespace stelvane
