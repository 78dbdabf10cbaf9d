#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/attribution.hpp"
#include "platform/local/deferred_calls.hpp"
#include "platform/local/json_lines_file.hpp"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace stelvane::platform {

/// Attribution kept in its own record file. A link given to the game (on its command line, or later by a
/// tool) reaches the link handler as the service starts, or at once when it has started; so does a network
/// given as the device's attribution. Calls before `Start` wait for it. The key and the secret are never
/// written down: the record says only whether they were given.
class LocalAttribution final : public Attribution {
 public:
  LocalAttribution(JsonLinesFile file, engine::WallClock& clock, engine::Log& log);

  /// A link that brought the player; handed over at the start, or at the next update once started.
  void GiveLink(std::string url);
  /// The network the device is attributed to; handed over like a link.
  void GiveAttribution(std::string network);
  void Update(double seconds) { _calls.Advance(seconds); }

  void SetLinkHandler(LinkHandler handler) override { _linkHandler = std::move(handler); }
  void SetDeviceAttributionHandler(DeviceAttributionHandler handler) override {
    _attributionHandler = std::move(handler);
  }
  void Start(const AttributionConfig& config) override;
  bool IsStarted() const override { return _started; }
  bool SetGlobalProperty(const std::string& key, const std::string& value, bool replace) override;
  void SetCustomUserId(const std::string& id) override;
  void ReportAdRevenue(const AdRevenueReport& report) override;
  void ReportPurchase(const PurchaseReport& report, bool restored = false) override;

 private:
  void WhenStarted(std::function<void()> call);
  void Write(const std::string& call, nlohmann::json record);
  void HandOver();

  JsonLinesFile _file;
  engine::WallClock& _clock;
  DeferredCalls _calls;
  LinkHandler _linkHandler;
  DeviceAttributionHandler _attributionHandler;
  bool _started = false;
  std::vector<std::function<void()>> _waiting;
  std::map<std::string, std::string> _globalProperties;
  std::vector<std::string> _links;
  std::vector<std::string> _networks;
};

}  // namespace stelvane::platform
