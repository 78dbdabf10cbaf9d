#pragma once

#include <string>

namespace stelvane::platform {

enum class AdFormat { Interstitial, Rewarded };

/// What the ad service says about one ad: the unit it belongs to and, once it has been shown, who served it
/// and what it earned.
struct AdInfo {
  std::string unitId;
  AdFormat format = AdFormat::Interstitial;
  /// The format as the service names it in its reports ("INTER", "REWARDED").
  std::string formatName;
  /// The network that served the ad.
  std::string network;
  /// What the impression earned, in US dollars.
  double revenue = 0;
  /// How exact `revenue` is ("exact", "estimated").
  std::string revenuePrecision;
  std::string placement;
  std::string networkPlacement;
};

struct AdError {
  int code = 0;
  std::string message;
};

/// What a rewarded ad pays, as the service was told to label it.
struct AdReward {
  std::string label;
  int amount = 0;
};

/// The ad service's configuration, as known once it has started.
struct AdSdkConfiguration {
  /// Two letters, upper case; empty when unknown.
  std::string countryCode;
};

/// Receives the ad service's events, always on the main thread. Every operation does nothing by default.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnSdkInitialized(const AdSdkConfiguration&) {}
  virtual void OnAdLoaded(const AdInfo&) {}
  virtual void OnAdLoadFailed(const std::string& /*unitId*/, const AdError&) {}
  virtual void OnAdDisplayFailed(const AdInfo&, const AdError&) {}
  virtual void OnAdDisplayed(const AdInfo&) {}
  virtual void OnAdClicked(const AdInfo&) {}
  virtual void OnAdHidden(const AdInfo&) {}
  virtual void OnAdRevenuePaid(const AdInfo&) {}
  virtual void OnAdReceivedReward(const AdInfo&, const AdReward&) {}
};

/// The ad-mediation service: it starts with its key, then loads, tells readiness of and shows full-screen ads
/// by unit, and reports each step to its listener. A shown ad belongs to the service until it is hidden; the
/// game does not run beneath it.
class AdService {
 public:
  virtual ~AdService() = default;

  /// The listener must outlive the service; null stops the reports.
  virtual void SetListener(AdListener* listener) = 0;
  /// Starts the service; the listener hears `OnSdkInitialized` later.
  virtual void Start(const std::string& sdkKey) = 0;
  virtual bool IsStarted() const = 0;

  /// Asks for one ad of the unit; answered by `OnAdLoaded` or `OnAdLoadFailed`. A unit that is loading or
  /// already has an ad keeps it.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  /// Shows the unit's ad. A unit with no ad ready answers `OnAdDisplayFailed`.
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement = {}) = 0;
};

}  // namespace stelvane::platform
