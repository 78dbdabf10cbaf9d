#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace stelvane::platform {

/// Where the attribution service reports to. The key and the secret are settings, never built in.
struct AttributionConfig {
  std::string apiKey;
  std::string apiSecret;
  /// How long to wait for the player's answer on tracking before reporting anyway.
  int trackingAuthorizationWaitSeconds = 300;
  bool logging = false;
};

/// A link that opened the game or that the player followed before installing it.
struct LinkParameters {
  std::string deeplink;
  std::string passthrough;
  bool deferred = false;
};

/// One paid ad impression, reported for attribution.
struct AdRevenueReport {
  std::string adPlatform;
  std::string currency;
  double revenue = 0;
  std::string adUnitId;
  std::string networkName;
};

/// One completed store purchase, reported for attribution.
struct PurchaseReport {
  std::string storeId;
  std::string transactionId;
  std::string receipt;
  std::string currency;
  double price = 0;
};

/// The attribution service: it learns where the player came from (a network, or a link that brought them) and
/// hears of revenue and purchases. Handlers are set before `Start`; calls made before `Start` wait for it.
class Attribution {
 public:
  using LinkHandler = std::function<void(const LinkParameters&)>;
  /// Gets the device's attribution as a JSON object; its "network" entry names the source.
  using DeviceAttributionHandler = std::function<void(const nlohmann::json&)>;

  virtual ~Attribution() = default;

  virtual void SetLinkHandler(LinkHandler handler) = 0;
  virtual void SetDeviceAttributionHandler(DeviceAttributionHandler handler) = 0;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual bool IsStarted() const = 0;

  /// False when the key is set already and `replace` is off.
  virtual bool SetGlobalProperty(const std::string& key, const std::string& value, bool replace) = 0;
  virtual void SetCustomUserId(const std::string& id) = 0;
  virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;
  virtual void ReportPurchase(const PurchaseReport& report, bool restored = false) = 0;
};

}  // namespace stelvane::platform
