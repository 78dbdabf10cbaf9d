/*
 * Sets up the attribution service and passes revenue and purchases on to it. Initialize fills the
 * configuration, sets the version property and both callbacks, starts the service and then gives
 * it the user id. Later events are turned into reports by the attribution report helpers.
 */
#include "services/analytics/singular_analysis_sdk.hpp"

#include "services/analytics/attribution_reports.hpp"

#include "engine/core/log.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "platform/analytics.hpp"
#include "platform/attribution.hpp"
#include "platform/store_service.hpp"
#include "services/analytics/custom_singular_device_attribution_callback_handler.hpp"
#include "services/analytics/deep_link_handler.hpp"

#ifndef STELVANE_VERSION
// Used only when the build does not define a version itself.
#define STELVANE_VERSION "0.0.0"
#endif

namespace stelvane {

void SingularAnalysisSDK::Initialize() {
  platform::AttributionConfig config;
  config.trackingAuthorizationWaitSeconds = TrackingAuthorizationWaitSeconds;
  config.logging = _log->Enabled();
  // Both objects are optional. If either is absent, the key and secret keep their defaults and the
  // service is still started.
  if (_settings && _encryptor) {
    config.apiKey = _encryptor->DecipherSetting("singular_app_key", _settings->singularAppKey, *_log);
    config.apiSecret = _encryptor->DecipherSetting("singular_app_secret", _settings->singularAppSecret, *_log);
  }
  _attribution->SetGlobalProperty(std::string(AppVersionKey), STELVANE_VERSION, true);
  // The callbacks hold raw pointers to the two handlers, so these must live as long as the service
  // may call them. Both callbacks are set before Start, so an answer during start-up already finds
  // them.
  DeepLinkHandler* links = _deepLinkHandler.Get();
  CustomSingularDeviceAttributionCallbackHandler* attribution = _singularDeviceAttributionCallbackHandler.Get();
  _attribution->SetLinkHandler(
      [links](const platform::LinkParameters& parameters) { links->OnSingularLinkResolved(parameters); });
  _attribution->SetDeviceAttributionHandler(
      [attribution](const nlohmann::json& answer) { attribution->OnSingularDeviceAttributionCallback(answer); });
  _attribution->Start(config);
  _attribution->SetCustomUserId(_analytics->DistinctId());
  SetInitialized(true);
}

void SingularAnalysisSDK::OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) {
  // Revenue that comes before Initialize, or without info, is dropped and not queued.
  if (!IsInitialized() || !info) return;
  _attribution->ReportAdRevenue(AdRevenueReportOf(*info));
}

void SingularAnalysisSDK::OnPurchased(const platform::StoreProduct& product) {
  _attribution->ReportPurchase(PurchaseReportOf(product), false);
}

}  // namespace stelvane
