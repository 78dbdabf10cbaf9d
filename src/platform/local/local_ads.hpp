#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/ad_service.hpp"
#include "platform/local/deferred_calls.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {

class SheetStack;

/// What the local ads do with a request: fill it and play it, have nothing to show, or fill it and then fail
/// to display it.
enum class AdFill { Ready, None, Fail };

struct LocalAdsOptions {
  double startSeconds = 0.5;
  double loadSeconds = 1.0;
  /// How long the house ad plays; a rewarded one pays when this has run out.
  double showSeconds = 5.0;
  double interstitialRevenue = 0.002;
  double rewardedRevenue = 0.008;
  std::string network = "HouseAds";
  std::string countryCode;
  glm::vec2 screen{1080, 1920};
};

/// Ads with no network behind them: loads take a moment, a show puts up the house ad sheet, and every event a
/// mediation service reports comes in its usual order once the sheet has closed. A load asked for before the
/// service has started is answered with a failure, as a mediation service would answer it.
class LocalAds final : public AdService {
 public:
  /// `online` tells whether the network is there; without it, loads fail.
  LocalAds(engine::Log& log, SheetStack& sheets, LocalAdsOptions options, std::function<bool()> online);

  void SetFill(AdFill fill) { _fill = fill; }
  /// Delivers the answers that are due.
  void Update(double seconds) { _calls.Advance(seconds); }

  void SetListener(AdListener* listener) override { _listener = listener; }
  void Start(const std::string& sdkKey) override;
  bool IsStarted() const override { return _started; }
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId, const std::string& placement = {}) override;

 private:
  enum class UnitState { Idle, Loading, Ready };
  using UnitKey = std::pair<AdFormat, std::string>;

  AdInfo Info(AdFormat format, const std::string& unitId, const std::string& placement = {}) const;
  void Played(const AdInfo& info, bool rewardEarned);

  engine::Log& _log;
  SheetStack& _sheets;
  LocalAdsOptions _options;
  std::function<bool()> _online;
  AdListener* _listener = nullptr;
  AdFill _fill = AdFill::Ready;
  bool _starting = false;
  bool _started = false;
  std::map<UnitKey, UnitState> _units;
  DeferredCalls _calls;
};

}  // namespace stelvane::platform
