/*
 * Connects the attribution service to the analytics system. Initialize creates a scene object with
 * the receiver script, configures it and starts it; links and conversion data then come back
 * through the script's two callbacks to the optional handlers. Ad revenue and purchases go the
 * other way, converted to reports and sent directly to the service.
 */
#include "services/analytics/apps_flyer_analysis_sdk.hpp"

#include "services/analytics/attribution_reports.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "platform/attribution.hpp"
#include "platform/store_service.hpp"
#include "services/analytics/apps_flyer_deep_link_handler.hpp"
#include "services/analytics/apps_flyer_device_attribution_callback_handler.hpp"
#include "services/analytics/apps_flyer_object_script.hpp"

namespace stelvane {

void AppsFlyerAnalysisSDK::Initialize() {
  _script = _scene->CreateObject("AppsFlyerObject")->AddComponent<AppsFlyerObjectScript>();
  // Without both settings and encryptor, the key and id stay empty and the start still goes ahead.
  if (_settings && _encryptor) {
    _script->devKey = _encryptor->DecipherSetting("apps_flyer_dev_key", _settings->appsFlyerDevKey, *_log);
    _script->appID = _encryptor->DecipherSetting("apps_flyer_app_id", _settings->appsFlyerAppId, *_log);
  }
  _script->getConversionData = true;
  _script->isDebug = _log->Enabled();
  // Both callbacks capture this adapter, so it must outlive the script or the script's use of
  // them.
  _script->OnDeepLinkReceived = [this](const std::string& link) { OnDeepLinkReceived(link); };
  _script->OnConversionDataGot = [this](const std::string& channel, const std::string& status) {
    OnConversionDataGot(channel, status);
  };
  // Must follow the assignments above: the script copies the key, id and logging flag into its
  // configuration here.
  _script->InitAppsFlyer();
  // Means the start was requested, not that the service has answered; ad revenue before this point
  // is dropped.
  SetInitialized(true);
}

void AppsFlyerAnalysisSDK::OnDeepLinkReceived(const std::string& deepLink) {
  if (_deepLinkHandler) _deepLinkHandler->OnDeepLinkReceived(deepLink);
}

void AppsFlyerAnalysisSDK::OnConversionDataGot(const std::string& channel, const std::string& status) {
  if (_deviceAttributionCallbackHandler) _deviceAttributionCallbackHandler->OnConversionDataGot(channel, status);
}

void AppsFlyerAnalysisSDK::OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) {
  if (!IsInitialized() || !info) return;
  _attribution->ReportAdRevenue(AdRevenueReportOf(*info));
}

void AppsFlyerAnalysisSDK::OnPurchased(const platform::StoreProduct& product) {
  _attribution->ReportPurchase(PurchaseReportOf(product), false);
}

}  // namespace stelvane
