#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "services/ads/ad_callback_info.hpp"

namespace stelvane {

class AdListener;
class InterstitialAdDisplayConditions;
class SaveSystem;
class TimeUtils;

/// The ad adapter's common half: the interstitial pacing, the callbacks of the ads being shown and the gates
/// of the two show operations. A subclass speaks to one ad service.
///
/// Only the callback of the ad on screen is kept: a show that fails to display drops its callback, and a new
/// show of the same kind drops whatever an earlier one left behind, so a stale reward can never be paid out
/// for a later video.
class BaseAdSDK {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view LogTag = "Ads";
  static constexpr std::string_view AdsTypeBanner = "banner";
  static constexpr std::string_view AdsTypeInterstitial = "interstitial";
  static constexpr std::string_view AdsTypeRewarded = "rewardVideo";
  static constexpr std::string_view AdsTypeFullscreen = "fullScreenVideo";
  static constexpr std::string_view AdsTypeSplash = "splash";

  BaseAdSDK();
  virtual ~BaseAdSDK();
  BaseAdSDK(const BaseAdSDK&) = delete;
  BaseAdSDK& operator=(const BaseAdSDK&) = delete;

  void Initialize() { InitializeAd(); }
  /// Replaces the pacing; its stamps start now.
  void UpdateInterstitialAdDisplayCondition(std::int32_t delayBefore, std::int32_t delayBetween, std::int32_t maxGames);
  InterstitialAdDisplayConditions& DisplayConditions();

  /// Pops the newest reward callback; none when there is none.
  Action GetCurrentCallBackAction();
  Action GetCurrentInterstitialClosedAction();
  std::size_t PendingRewardCount() const { return _rewardActions.size(); }
  std::size_t PendingInterstitialCount() const { return _interstitialClosedActions.size(); }

  bool IsInitialized() const { return _isInitialized; }
  void SetInitialized(bool initialized) { _isInitialized = initialized; }

  virtual void InitializeAd() = 0;
  virtual void LoadBannerAds() {}
  virtual void ShowBannerAd(Action onBannerLoaded) = 0;
  virtual void ShowBannerAd(const std::string& adId, BannerPosition position, Action onBannerLoaded);
  virtual void RemoveBannerAd() {}
  virtual void RemoveBannerAd(const std::string& /*bannerId*/) {}
  virtual void HideBannerAd(const std::string& /*bannerId*/) {}
  virtual void ReshowBannerAd() {}
  virtual bool IsBannerAdLoaded() const { return true; }
  virtual void LoadInterstitialAd() {}
  virtual bool IsInterstitialAdLoaded(const std::string& adId) const = 0;
  virtual bool ShowInterstitialAd() = 0;
  virtual bool ShowInterstitialAd(Action onClosed) = 0;
  /// The paced show: false unless the pacing allows it and the unit has an ad ready.
  virtual bool ShowInterstitialAd(const std::string& adId, Action onClosed);
  virtual void DoShowInterstitialAd(const std::string& adId) = 0;
  virtual void LoadRewardVideoAd() {}
  virtual bool IsRewardVideoAdLoaded(const std::string& adId) const = 0;
  virtual bool ShowRewardVideoAd(Action onAdRewarded) = 0;
  /// False when the unit has no ad ready. Throws std::invalid_argument for an empty unit id.
  virtual bool ShowRewardVideoAd(const std::string& adId, Action onAdRewarded);
  virtual void DoShowRewardAd(const std::string& adId) = 0;

 protected:
  /// The show of this kind that was on screen failed: its callback goes.
  void DropInterstitialClosedAction();
  void DropRewardAction();

  Injected<AdListener> _adListener;
  Injected<TimeUtils> _timeUtils;
  Injected<SaveSystem> _saveSystem;
  Action _onBannerLoaded;

 private:
  bool _isInitialized = false;
  std::unique_ptr<InterstitialAdDisplayConditions> _interstitialAdDisplayCondition;
  std::vector<Action> _rewardActions;
  std::vector<Action> _interstitialClosedActions;
};

}  // namespace stelvane
