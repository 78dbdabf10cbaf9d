#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {
class Attribution;
struct LinkParameters;
}  // namespace stelvane::platform

namespace stelvane {

/// The receiver of the second attribution path: it starts the attribution service with its key and id and
/// turns the service's conversion data and links into two plain events. Nothing binds this path.
class AppsFlyerObjectScript final : public engine::Component {
 public:
  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = true;

  /// (deep-link value)
  std::function<void(const std::string&)> OnDeepLinkReceived;
  /// (media source, status)
  std::function<void(const std::string&, const std::string&)> OnConversionDataGot;

  void InitAppsFlyer();

  void OnConversionData(const nlohmann::json& data);
  void OnDeepLinking(const platform::LinkParameters& link);

 private:
  Injected<platform::Attribution> _attribution;
  Injected<engine::Log> _log;
};

}  // namespace stelvane
