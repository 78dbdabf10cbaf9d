/*
 * Plays the part of an ad service by moving each unit, keyed by format and id, from Idle through
 * Loading to Ready and back. Start, Load and a failed Show put their answers into the deferred
 * calls, which reach the listener as Update moves time on. A successful Show opens a sheet
 * instead, and the sheet's answer leads to Played, which sends the closing run of events.
 */
#include "platform/local/local_ads.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "platform/local/ad_sheet.hpp"
#include "platform/local/sheet_stack.hpp"

namespace stelvane::platform {

namespace {
// The codes follow the usual mediation conventions: no fill, no network, and a failed display.
constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kNotStarted = -1;
constexpr int kDisplayFailed = -23;
}  // namespace

LocalAds::LocalAds(engine::Log& log, SheetStack& sheets, LocalAdsOptions options, std::function<bool()> online)
    : _log(log), _sheets(sheets), _options(std::move(options)), _online(std::move(online)), _calls(log) {}

void LocalAds::Start(const std::string& sdkKey) {
  // Guards on the request and not on _started, so a second call during the wait does not bring a
  // second OnSdkInitialized.
  if (_starting) return;
  _starting = true;
  if (sdkKey.empty()) _log.Warning("the ad service was started without a key");
  _calls.After(_options.startSeconds, [this] {
    _started = true;
    // The listener is looked up when the answer is due, so one set after Start still hears it.
    if (_listener) _listener->OnSdkInitialized({_options.countryCode});
  });
}

AdInfo LocalAds::Info(AdFormat format, const std::string& unitId, const std::string& placement) const {
  AdInfo info;
  info.unitId = unitId;
  info.format = format;
  info.formatName = format == AdFormat::Rewarded ? "REWARDED" : "INTER";
  info.placement = placement;
  return info;
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
  UnitState& state = _units[{format, unitId}];
  // A unit seen for the first time is created as Idle, the enum's zero value. A repeated request
  // for a loading or ready unit gets no answer of its own.
  if (state != UnitState::Idle) return;
  // The unit stays Idle here, so the same load can be asked for again after the start.
  if (!_started) {
    _calls.After(0, [this, unitId] {
      if (_listener) _listener->OnAdLoadFailed(unitId, {kNotStarted, "The ad service has not started"});
    });
    return;
  }
  state = UnitState::Loading;
  _calls.After(_options.loadSeconds, [this, format, unitId] {
    UnitState& unit = _units[{format, unitId}];
    AdError error;
    // Network and fill are judged when the wait ends, so a change during loading decides the
    // result. The network comes first: offline with AdFill::None reports kNoNetwork.
    if (_online && !_online()) {
      error = {kNoNetwork, "No network"};
    } else if (_fill == AdFill::None) {
      error = {kNoFill, "No fill"};
    } else {
      unit = UnitState::Ready;
      if (_listener) _listener->OnAdLoaded(Info(format, unitId));
      return;
    }
    // Back to Idle, or every later Load of this unit would be ignored.
    unit = UnitState::Idle;
    if (_listener) _listener->OnAdLoadFailed(unitId, error);
  });
}

bool LocalAds::IsReady(AdFormat format, const std::string& unitId) const {
  const auto unit = _units.find({format, unitId});
  return unit != _units.end() && unit->second == UnitState::Ready;
}

void LocalAds::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
  AdInfo info = Info(format, unitId, placement);
  if (!IsReady(format, unitId) || _fill == AdFill::Fail) {
    const bool hadAd = IsReady(format, unitId);
    if (hadAd) _units[{format, unitId}] = UnitState::Idle;  // the ad was used up by the failed attempt
    // Deferred so that the listener is not called from inside Show.
    _calls.After(0, [this, info, hadAd] {
      const AdError error = hadAd ? AdError{kDisplayFailed, "The ad could not be displayed"}
                                  : AdError{kDisplayFailed, "No ad is ready for this unit"};
      if (_listener) _listener->OnAdDisplayFailed(info, error);
    });
    return;
  }
  // The ad is spent as soon as its sheet is opened, so IsReady turns false and the next Load is
  // accepted without waiting for the close.
  _units[{format, unitId}] = UnitState::Idle;
  info.network = _options.network;
  info.revenue = format == AdFormat::Rewarded ? _options.rewardedRevenue : _options.interstitialRevenue;
  info.revenuePrecision = "exact";
  info.networkPlacement = "house-" + info.formatName;
  // The callback keeps a copy of info but points back to this object, which must still exist when
  // the sheet answers.
  _sheets.Open(std::make_unique<AdSheet>(format, _options.showSeconds, _options.screen,
                                         [this, info](bool earned) { Played(info, earned); }));
}

void LocalAds::Played(const AdInfo& info, bool rewardEarned) {
  if (!_listener) return;
  _listener->OnAdDisplayed(info);
  _listener->OnAdRevenuePaid(info);
  // The reward comes before OnAdHidden, so a listener knows by then whether the ad paid.
  if (rewardEarned) _listener->OnAdReceivedReward(info, {"reward", 1});
  _listener->OnAdHidden(info);
}

}  // namespace stelvane::platform
