/*
 * Writes attribution calls as JSON records and passes links and networks to their handlers. Until
 * Start runs, reports queue in _waiting while links and networks collect in lists of their own.
 * Start writes its own record first, then the queue in call order, and then lets HandOver empty
 * both lists. From then on reports are written at once, and a new link or network waits only for a
 * deferred HandOver.
 */
#include "platform/local/local_attribution.hpp"

#include "engine/core/clock.hpp"

namespace stelvane::platform {

LocalAttribution::LocalAttribution(JsonLinesFile file, engine::WallClock& clock, engine::Log& log)
    : _file(std::move(file)), _clock(clock), _calls(log) {}

void LocalAttribution::WhenStarted(std::function<void()> call) {
  if (_started) {
    call();
  } else {
    _waiting.push_back(std::move(call));
  }
}

void LocalAttribution::Write(const std::string& call, nlohmann::json record) {
  // The stamp is taken at writing, so a call that waited carries the time of the start and not its
  // own.
  record["at"] = _clock.NowMilliseconds();
  record["call"] = call;
  _file.Append(record);
}

void LocalAttribution::GiveLink(std::string url) {
  _links.push_back(std::move(url));
  if (_started) _calls.After(0, [this] { HandOver(); });
}

void LocalAttribution::GiveAttribution(std::string network) {
  _networks.push_back(std::move(network));
  if (_started) _calls.After(0, [this] { HandOver(); });
}

void LocalAttribution::Start(const AttributionConfig& config) {
  if (_started) return;
  // Set before anything else runs, so a report made from a handler is written at once instead of
  // joining a queue that nothing would empty again.
  _started = true;
  Write("start", {{"apiKeyGiven", !config.apiKey.empty()},
                  {"apiSecretGiven", !config.apiSecret.empty()},
                  {"trackingWaitSeconds", config.trackingAuthorizationWaitSeconds}});
  auto waiting = std::move(_waiting);
  _waiting.clear();
  for (auto& call : waiting) call();
  HandOver();
}

void LocalAttribution::HandOver() {
  // The list is taken over before the handlers run, so a handler may give another link without
  // disturbing this loop. Two links given before one update schedule two calls: the first takes
  // both and the second finds nothing.
  auto links = std::move(_links);
  _links.clear();
  for (const std::string& link : links) {
    Write("link", {{"deeplink", link}});
    if (_linkHandler) _linkHandler(LinkParameters{link, "", true});
  }
  auto networks = std::move(_networks);
  _networks.clear();
  for (const std::string& network : networks) {
    Write("deviceAttribution", {{"network", network}});
    if (_attributionHandler) _attributionHandler(nlohmann::json{{"network", network}});
  }
}

bool LocalAttribution::SetGlobalProperty(const std::string& key, const std::string& value, bool replace) {
  const auto found = _globalProperties.find(key);
  if (found != _globalProperties.end() && !replace) return false;
  _globalProperties[key] = value;
  // Before the start, setting a key to 1 and then, with replace, to 2 queues two records, though
  // the map keeps only 2.
  WhenStarted([this, key, value] { Write("globalProperty", {{"key", key}, {"value", value}}); });
  return true;
}

void LocalAttribution::SetCustomUserId(const std::string& id) {
  WhenStarted([this, id] { Write("customUserId", {{"id", id}}); });
}

void LocalAttribution::ReportAdRevenue(const AdRevenueReport& report) {
  // The report is copied, because the call may run long after the caller's object is gone.
  WhenStarted([this, report] {
    Write("adRevenue", {{"adPlatform", report.adPlatform},
                        {"currency", report.currency},
                        {"revenue", report.revenue},
                        {"adUnitId", report.adUnitId},
                        {"network", report.networkName}});
  });
}

void LocalAttribution::ReportPurchase(const PurchaseReport& report, bool restored) {
  WhenStarted([this, report, restored] {
    Write("purchase", {{"storeId", report.storeId},
                       {"transactionId", report.transactionId},
                       {"currency", report.currency},
                       {"price", report.price},
                       {"restored", restored}});
  });
}

}  // namespace stelvane::platform
