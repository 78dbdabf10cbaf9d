/*
 * Starts the event-tracking service and passes each event on with its name and parameters
 * unchanged. Start comes first, then the fixed properties, automatic tracking, the dynamic
 * provider and the login; the adapter counts as initialized only after all of them.
 */
#include "services/analytics/thinking_data_analysis_sdk.hpp"

#include "engine/core/log.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/user/user_system.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "platform/analytics.hpp"
#include "services/analytics/dynamic_prop.hpp"

namespace stelvane {

void ThinkingDataAnalysisSDK::Initialize() {
  const std::string region = _analytics->LocalRegion();
  platform::AnalyticsConfig config;
  // Without both optional objects the app id and server address keep their defaults, and Start
  // still runs.
  if (_settings && _encryptor) {
    config.appId = _encryptor->DecipherSetting("thinking_data_app_id", _settings->thinkingDataAppId, *_log);
    config.serverUrl =
        _encryptor->DecipherSetting("thinking_data_default_server_url", _settings->thinkingDataDefaultServerUrl, *_log);
  }
  config.debug = _log->Enabled();
  _analytics->Start(config);
  _analytics->SetSuperProperties(
      nlohmann::json{{std::string(LocalRegionKey), region}, {std::string(ClusterRegionKey), ClusterRegion}});
  _analytics->EnableAutoTrack(AutoTrackAll);
  DynamicProp* provider = _dynamicProp.Get();
  // The lambda's deduced return type drops the reference, so each call hands over a copy and not
  // the dictionary that DynamicProp refills.
  _analytics->SetDynamicSuperProperties([provider] { return provider->GetDynamicSuperProperties(); });
  _analytics->Login(_userSystem->Id());
  SetInitialized(true);
}

void ThinkingDataAnalysisSDK::OnEvent(const std::string& eventName, const nlohmann::json& parameters) {
  _analytics->Track(eventName, parameters);
}

}  // namespace stelvane
