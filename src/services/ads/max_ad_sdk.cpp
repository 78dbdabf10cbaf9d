/*
 * Drives the ad service and routes its events back into the game. InitializeAd registers the
 * adapter as listener and starts the service; loads and shows then go out through the service, and
 * results come back as events. Each unit event is first matched to the interstitial or rewarded
 * unit and ignored if that unit was not enabled, then passed to the ad listener. Loading keeps
 * itself going: a hidden or undisplayable ad triggers a reload at once, a failed load triggers one
 * after a growing delay. Dismissals also feed the pacing that gates later interstitials.
 */
#include "services/ads/max_ad_sdk.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "framework/constants/constant.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "services/ads/ad_listener.hpp"
#include "services/ads/interstitial_ad_display_conditions.hpp"

namespace stelvane {

namespace {
constexpr std::int32_t kLoadedCode = 2000;
}

MaxAdSDK::MaxAdSDK(bool isAutoFirstLoadAds) : _isAutoFirstLoadAds(isAutoFirstLoadAds) {}

// The service was given a plain pointer to this adapter in InitializeAd, so it must be cleared
// before the adapter goes, or a later event would reach a destroyed object.
MaxAdSDK::~MaxAdSDK() {
  if (_adService) _adService->SetListener(nullptr);
}

// The lifetime is made on first use, because it needs the slot table, and then kept, so each
// delayed reload is scheduled under the same handle.
const engine::Handle& MaxAdSDK::Owner() {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  return _lifetime->GetHandle();
}

std::string MaxAdSDK::InterstitialAdId() const { return _settings ? _settings->interstitialAdId : std::string(); }
std::string MaxAdSDK::RewardVideoAdId() const { return _settings ? _settings->rewardVideoAdId : std::string(); }
std::string MaxAdSDK::BannerAdId() const { return _settings ? _settings->bannerAdId : std::string(); }

// The cap on the exponent stops the growth: attempt 3 waits 8 seconds, attempts 6 and 9 both wait
// 64.
double MaxAdSDK::RetryDelaySeconds(std::int32_t attempt) { return std::pow(2.0, std::min(6, attempt)); }

void MaxAdSDK::InitializeAd() {
  // The listener and the unit flags are set before Start. Events that arrive while a unit's flag
  // is still false are dropped by UnitOf, so starting the service first could lose some.
  _adService->SetListener(this);
  InitializeBannerAds(BannerAdId());
  InitializeInterstitialAds(InterstitialAdId());
  InitializeRewardedAds(RewardVideoAdId());
  if (Constant::IsAdDebug) _log->Info("{}: verbose ad logging on", LogTag);
  std::string key;
  // Settings and encryptor are both optional. If either is missing the key stays empty, and the
  // service is started all the same.
  if (_settings && _encryptor) key = _encryptor->DecipherSetting("ad_sdk_key", _settings->adSdkKey, *_log);
  _adService->Start(key);
}

void MaxAdSDK::InitializeBannerAds(const std::string& adId) {
  if (!adId.empty()) _bannerEvents = true;
}
void MaxAdSDK::InitializeInterstitialAds(const std::string& adId) {
  if (!adId.empty()) _interstitialEvents = true;
}
void MaxAdSDK::InitializeRewardedAds(const std::string& adId) {
  if (!adId.empty()) _rewardedEvents = true;
}

void MaxAdSDK::LoadBannerAds() { LoadBannerAds(BannerAdId()); }

void MaxAdSDK::LoadBannerAds(const std::string& adId) {
  if (adId.empty()) return;
  // The platform's ad service has no banner format: a banner unit never loads.
  _isBannerAdLoaded = false;
}

void MaxAdSDK::ShowBannerAd(Action onBannerLoaded) {
  ShowBannerAd(BannerAdId(), BannerPosition::Bottom, std::move(onBannerLoaded));
}

void MaxAdSDK::ShowBannerAd(const std::string& adId, BannerPosition position, Action onBannerLoaded) {
  BaseAdSDK::ShowBannerAd(adId, position, std::move(onBannerLoaded));
}

void MaxAdSDK::RemoveBannerAd() { RemoveBannerAd(BannerAdId()); }
void MaxAdSDK::RemoveBannerAd(const std::string& /*bannerId*/) { _isBannerAdLoaded = false; }
void MaxAdSDK::HideBannerAd(const std::string& /*bannerId*/) {}

void MaxAdSDK::LoadInterstitialAd() { LoadInterstitialAd(InterstitialAdId()); }
void MaxAdSDK::LoadInterstitialAd(const std::string& adId) {
  if (!adId.empty()) _adService->Load(platform::AdFormat::Interstitial, adId);
}
void MaxAdSDK::LoadRewardVideoAd() { LoadRewardVideoAd(RewardVideoAdId()); }
void MaxAdSDK::LoadRewardVideoAd(const std::string& adId) {
  if (!adId.empty()) _adService->Load(platform::AdFormat::Rewarded, adId);
}

bool MaxAdSDK::IsInterstitialAdLoaded(const std::string& adId) const {
  return _adService->IsReady(platform::AdFormat::Interstitial, adId);
}
bool MaxAdSDK::IsRewardVideoAdLoaded(const std::string& adId) const {
  return _adService->IsReady(platform::AdFormat::Rewarded, adId);
}

// Goes through the base's two-argument overload, so a call without a callback is paced like the
// others and can return false.
bool MaxAdSDK::ShowInterstitialAd() { return ShowInterstitialAd(InterstitialAdId(), nullptr); }
bool MaxAdSDK::ShowInterstitialAd(Action onClosed) {
  return ShowInterstitialAd(InterstitialAdId(), std::move(onClosed));
}
bool MaxAdSDK::ShowRewardVideoAd(Action onAdRewarded) {
  // The id is empty when there are no settings, and the base overload throws std::invalid_argument
  // for an empty id.
  return ShowRewardVideoAd(RewardVideoAdId(), std::move(onAdRewarded));
}

void MaxAdSDK::DoShowInterstitialAd(const std::string& adId) {
  _adService->Show(platform::AdFormat::Interstitial, adId);
  AdCallbackInfo info;
  info.Id = adId;
  info.Type = AdsTypeInterstitial;
  _adListener->OnAdShow(std::move(info));
}

void MaxAdSDK::DoShowRewardAd(const std::string& adId) {
  _adService->Show(platform::AdFormat::Rewarded, adId);
  AdCallbackInfo info;
  info.Id = adId;
  info.Type = AdsTypeRewarded;
  _adListener->OnAdShow(std::move(info));
}

// A failed load reports only a unit id, so the unit is found by comparing ids. The interstitial is
// tested first and would win if both units were configured with the same id.
MaxAdSDK::Unit MaxAdSDK::UnitOf(const std::string& unitId) const {
  if (_interstitialEvents && unitId == InterstitialAdId()) return Unit::Interstitial;
  if (_rewardedEvents && unitId == RewardVideoAdId()) return Unit::Rewarded;
  return Unit::None;
}

// Here the format decides and the id is not compared. Any format other than Interstitial is taken
// as rewarded.
MaxAdSDK::Unit MaxAdSDK::UnitOf(const platform::AdInfo& info) const {
  if (info.format == platform::AdFormat::Interstitial) return _interstitialEvents ? Unit::Interstitial : Unit::None;
  return _rewardedEvents ? Unit::Rewarded : Unit::None;
}

AdCallbackInfo MaxAdSDK::Record(const std::string& unitId, Unit unit) const {
  AdCallbackInfo info;
  info.Id = unitId;
  // Interstitials are recorded as fullScreenVideo, not as the interstitial type used in
  // DoShowInterstitialAd. MaxAdListener compares against exactly this string in OnAdShowCompleted,
  // so another value would stop the interstitial from being counted.
  info.Type = unit == Unit::Interstitial ? AdsTypeFullscreen : AdsTypeRewarded;
  return info;
}

void MaxAdSDK::Reload(Unit unit) {
  if (unit == Unit::Interstitial) {
    LoadInterstitialAd();
  } else if (unit == Unit::Rewarded) {
    LoadRewardVideoAd();
  }
}

void MaxAdSDK::ReloadLater(Unit unit, std::int32_t attempt) {
  // The callback captures this, so the call is scheduled under the adapter's own handle. Unscaled
  // time keeps the wait independent of the game's time scale.
  _tweens->DelayedCall(Owner(), static_cast<float>(RetryDelaySeconds(attempt)), [this, unit] { Reload(unit); })
      .SetUnscaled();
}

void MaxAdSDK::OnSdkInitialized(const platform::AdSdkConfiguration& configuration) {
  // Stored before anything is loaded, because OnAdRevenuePaid copies it into each revenue record.
  _countryCode = configuration.countryCode;
  if (_isAutoFirstLoadAds) {
    LoadBannerAds(BannerAdId());
    ShowBannerAd(BannerAdId(), BannerPosition::Bottom, nullptr);
    LoadInterstitialAd(InterstitialAdId());
    LoadRewardVideoAd(RewardVideoAdId());
  }
  if (Constant::IsAdDebug) _log->Info("{}: the mediation debugger is not available here", LogTag);
  // Runs before SetInitialized, so code called from here that reads IsInitialized still sees the
  // earlier value.
  _adListener->OnInitializeSuccess();
  SetInitialized(true);
}

// A successful load sets this unit's failure count back to zero, so after three failures and a
// success the next failure waits 2 seconds again, not 16.
void MaxAdSDK::OnAdLoaded(const platform::AdInfo& ad) {
  const Unit unit = UnitOf(ad);
  if (unit == Unit::None) return;
  AdCallbackInfo info = Record(ad.unitId, unit);
  info.Code = kLoadedCode;
  _adListener->OnAdLoaded(std::move(info));
  (unit == Unit::Interstitial ? _interstitialRetryAttempt : _rewardedRetryAttempt) = 0;
}

void MaxAdSDK::OnAdLoadFailed(const std::string& unitId, const platform::AdError& error) {
  const Unit unit = UnitOf(unitId);
  if (unit == Unit::None) return;
  AdCallbackInfo info = Record(unitId, unit);
  info.ErrMsg = error.message;
  _adListener->OnAdLoadedFailed(std::move(info));
  std::int32_t& attempt = unit == Unit::Interstitial ? _interstitialRetryAttempt : _rewardedRetryAttempt;
  // Raised before the delay is computed, so the first failure waits 2 seconds rather than 1. Each
  // unit has its own count, and one failing does not slow the other.
  ++attempt;
  ReloadLater(unit, attempt);
}

void MaxAdSDK::OnAdDisplayFailed(const platform::AdInfo& ad, const platform::AdError& error) {
  const Unit unit = UnitOf(ad);
  if (unit == Unit::None) return;
  AdCallbackInfo info = Record(ad.unitId, unit);
  info.ErrMsg = error.message;
  _adListener->OnAdShowError(std::move(info));
  // The ad never reached the player: its callback must not wait for the events of a later ad.
  if (unit == Unit::Interstitial) {
    DropInterstitialClosedAction();
  } else {
    DropRewardAction();
  }
  // A display failure is not a load failure: the retry count is left alone and the new load is
  // requested without a delay.
  Reload(unit);
}

void MaxAdSDK::OnAdDisplayed(const platform::AdInfo& ad) {
  const Unit unit = UnitOf(ad);
  if (unit == Unit::None) return;
  AdCallbackInfo info = Record(ad.unitId, unit);
  info.ShowResult = ShowResult::Complete;
  info.Revenue = ad.revenue;
  _adListener->OnAdShowCompleted(std::move(info));
}

void MaxAdSDK::OnAdClicked(const platform::AdInfo& ad) {
  const Unit unit = UnitOf(ad);
  if (unit == Unit::None) return;
  _adListener->OnAdClicked(Record(ad.unitId, unit));
}

// Either kind of ad restarts the interstitial pacing, so a rewarded video also counts as the first
// full-screen ad. With the default pacing, the next interstitial is then blocked for 5 seconds and
// after that needs 100 seconds or 2 games. The reward is not paid here but in OnAdReceivedReward.
void MaxAdSDK::OnAdHidden(const platform::AdInfo& ad) {
  const Unit unit = UnitOf(ad);
  if (unit == Unit::None) return;
  if (unit == Unit::Interstitial) {
    if (Action closed = GetCurrentInterstitialClosedAction()) closed();
    _adListener->OnAdClosed(Record(ad.unitId, unit));
    DisplayConditions().InterstitialDisplayed();
  } else {
    _adListener->OnAdClosed(Record(ad.unitId, unit));
    DisplayConditions().RewardedVideoDisplayed(false);
    DisplayConditions().InterstitialDisplayed();
  }
  Reload(unit);
}

void MaxAdSDK::OnAdReceivedReward(const platform::AdInfo& ad, const platform::AdReward& /*reward*/) {
  if (UnitOf(ad) != Unit::Rewarded) return;
  // The callback is taken out of the pending list before it runs, so a repeated event cannot run
  // the same one twice.
  if (Action rewarded = GetCurrentCallBackAction()) rewarded();
  _adListener->OnAdRewarded(Record(ad.unitId, Unit::Rewarded));
}

void MaxAdSDK::OnAdRevenuePaid(const platform::AdInfo& ad) {
  if (UnitOf(ad) == Unit::None) return;
  AdCallbackInfo info;
  info.Id = ad.unitId;
  // Revenue records carry the service's own format name, not the type strings that Record sets,
  // and MaxAdListener reports this value as the ad format.
  info.Type = ad.formatName;
  info.Platform = ad.network;
  info.Revenue = ad.revenue;
  info.Precision = ad.revenuePrecision;
  info.CountryCode = _countryCode;
  info.Placement = ad.placement;
  info.NetworkPlacement = ad.networkPlacement;
  info.Format = ad.formatName;
  _adListener->OnAdRevenuePaid(std::move(info));
}

}  // namespace stelvane
