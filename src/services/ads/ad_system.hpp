#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/engine_names.hpp"

namespace engine {
class Lifetime;
class SignalBus;
class SlotTable;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class BaseAdSDK;
struct GlobalSetting;
class PrivilegeSystem;
class SaveSystem;
class StageSystem;

/// The game's one door to video ads. Screens ask it for rewarded videos, procedures for interstitials; it
/// decides whether an interstitial may be shown at all (stage progress, the no-interstitial privilege; the
/// adapter adds the pacing), makes every paid-out video fire `AdRewardedSignal`, starts the ad adapter and
/// schedules the first loads once the ad service has started.
class AdSystem {
 public:
  static constexpr std::string_view FirstWatchInterstitialAdFlagKey = "ad_int_ad_first_flag";
  static constexpr std::string_view WatchInterstitialAdCount = "ad_int_ad_count";
  /// After the ad service has started, on real time.
  static constexpr float FirstInterstitialLoadDelay = 10;
  static constexpr float FirstRewardedLoadDelay = 15;

  AdSystem();
  ~AdSystem();

  /// Subscribes to the start-up signals, sets the pacing to the cooldown and starts the ad service.
  void Initialize(std::int32_t interstitialCooldownSeconds);
  bool IsInitialized() const;

  /// Shows a rewarded video when one is ready; `onRewarded` (may be none) runs when it pays out, after
  /// `AdRewardedSignal`. False, with nothing shown, when no video is ready.
  bool ShowRewardVideoAd(std::function<void()> onRewarded);
  /// Shows an interstitial when every gate passes; otherwise does nothing.
  void ShowInterstitialAd();
  bool CanShowInterstitialAd() const;
  /// True exactly once per installation: the first time it is asked after an interstitial was closed.
  bool IsFirstWatchInterstitialAd();

  void LoadInterstitialAd();
  void LoadRewardVideoAd();
  /// Schedules the first interstitial load.
  void LoadBannerAndFullScreenVideoAd();
  void LoadBannerAd();
  void ShowBannerAd();
  void DestroyBannerAd();
  bool IsBannerAdLoaded() const;

  bool HasScheduledFirstInterstitialLoad() const { return _hasInitedBannerAndFullScreenVideoAd; }

 private:
  void OnAdInitialized();
  void OnIAPInitializeCompleted();
  void OnSubscriptionSuccess();
  void OnSubscriptionExpired();
  bool HoldsNoInterstitialAd() const;
  void Later(float seconds, std::function<void()> call);
  const engine::Handle& Owner();

  Injected<SaveSystem> _saveSystem;
  Injected<PrivilegeSystem> _privilegeSystem;
  Injected<BaseAdSDK> _adSDK{kOptional};
  Injected<engine::SignalBus> _signalBus;
  Injected<StageSystem> _stageSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::SlotTable> _slots;

  bool _hasInitedBannerAndFullScreenVideoAd = false;
  std::unique_ptr<engine::Lifetime> _lifetime;
};

}  // namespace stelvane
