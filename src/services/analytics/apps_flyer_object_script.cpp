/*
 * Starts the attribution service and reduces its answers to two callbacks. InitAppsFlyer registers
 * the handlers and starts the service; OnConversionData and OnDeepLinking then check what arrives
 * and forward plain strings, or nothing when the essential part is missing.
 */
#include "services/analytics/apps_flyer_object_script.hpp"

#include "engine/core/log.hpp"
#include "platform/attribution.hpp"

namespace stelvane {

namespace {
// Strings are taken as they are because dump would add quotes; other values become their JSON
// text, so 12 gives "12".
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
}  // namespace

void AppsFlyerObjectScript::InitAppsFlyer() {
  // Handlers are registered before Start, so an answer that comes at once finds them in place.
  if (getConversionData) {
    _attribution->SetDeviceAttributionHandler([this](const nlohmann::json& data) { OnConversionData(data); });
  }
  _attribution->SetLinkHandler([this](const platform::LinkParameters& link) { OnDeepLinking(link); });
  platform::AttributionConfig config;
  config.apiKey = devKey;
  config.apiSecret = appID;
  config.logging = isDebug;
  _attribution->Start(config);
}

void AppsFlyerObjectScript::OnConversionData(const nlohmann::json& data) {
  _log->Info("didReceiveConversionData");
  if (!data.is_object()) {
    _log->Info("didReceiveConversionDataWithError");
    return;
  }
  const auto status = data.find("af_status");
  // Without a status there is nothing to classify, so the answer is dropped; a missing source
  // merely becomes "none".
  if (status == data.end() || status->is_null()) return;
  const auto source = data.find("media_source");
  const std::string media = source == data.end() || source->is_null() ? std::string("none") : Text(*source);
  if (OnConversionDataGot) OnConversionDataGot(media, Text(*status));
}

void AppsFlyerObjectScript::OnDeepLinking(const platform::LinkParameters& link) {
  _log->Info("onDeepLinking");
  if (link.deeplink.empty()) {
    _log->Info("Deep link not found");
    return;
  }
  _log->Info("{}", link.deferred ? "This is a deferred deep link" : "This is a direct deep link");
  if (OnDeepLinkReceived) OnDeepLinkReceived(link.deeplink);
}

}  // namespace stelvane
