#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ad_service.hpp"
#include "services/ads/base_ad_sdk.hpp"

namespace engine {
class Lifetime;
class Log;
class SlotTable;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class EncryptorUtils;
struct ServiceSettings;

/// The ad adapter over the platform's ad-mediation service: starts it with the deciphered key, loads the
/// interstitial and rewarded units, retries a failed load after 2, 4, 8, 16, 32 and then every 64 seconds
/// of real time, reloads a unit as soon as its ad is hidden or fails to display, and turns every event of the
/// service into one call on the ad listener.
class MaxAdSDK final : public BaseAdSDK, private platform::AdListener {
 public:
  /// `isAutoFirstLoadAds`: load both units (and show the banner) as soon as the service has started.
  explicit MaxAdSDK(bool isAutoFirstLoadAds = false);
  ~MaxAdSDK() override;

  void InitializeAd() override;
  void LoadBannerAds() override;
  void ShowBannerAd(Action onBannerLoaded) override;
  void ShowBannerAd(const std::string& adId, BannerPosition position, Action onBannerLoaded) override;
  void RemoveBannerAd() override;
  void RemoveBannerAd(const std::string& bannerId) override;
  void HideBannerAd(const std::string& bannerId) override;
  bool IsBannerAdLoaded() const override { return _isBannerAdLoaded; }
  void LoadInterstitialAd() override;
  bool IsInterstitialAdLoaded(const std::string& adId) const override;
  bool ShowInterstitialAd() override;
  bool ShowInterstitialAd(Action onClosed) override;
  using BaseAdSDK::ShowInterstitialAd;
  void DoShowInterstitialAd(const std::string& adId) override;
  void LoadRewardVideoAd() override;
  bool IsRewardVideoAdLoaded(const std::string& adId) const override;
  bool ShowRewardVideoAd(Action onAdRewarded) override;
  using BaseAdSDK::ShowRewardVideoAd;
  void DoShowRewardAd(const std::string& adId) override;

  void InitializeBannerAds(const std::string& adId);
  void InitializeInterstitialAds(const std::string& adId);
  void InitializeRewardedAds(const std::string& adId);
  void LoadBannerAds(const std::string& adId);
  void LoadInterstitialAd(const std::string& adId);
  void LoadRewardVideoAd(const std::string& adId);

  std::int32_t InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
  std::int32_t RewardedRetryAttempt() const { return _rewardedRetryAttempt; }
  /// The wait before the next load after `attempt` failures in a row: 2 to the power min(6, attempt).
  static double RetryDelaySeconds(std::int32_t attempt);

 private:
  enum class Unit { None, Interstitial, Rewarded };

  std::string InterstitialAdId() const;
  std::string RewardVideoAdId() const;
  std::string BannerAdId() const;
  Unit UnitOf(const std::string& unitId) const;
  Unit UnitOf(const platform::AdInfo& info) const;
  AdCallbackInfo Record(const std::string& unitId, Unit unit) const;
  void ReloadLater(Unit unit, std::int32_t attempt);
  void Reload(Unit unit);
  const engine::Handle& Owner();

  // The service's events.
  void OnSdkInitialized(const platform::AdSdkConfiguration& configuration) override;
  void OnAdLoaded(const platform::AdInfo& info) override;
  void OnAdLoadFailed(const std::string& unitId, const platform::AdError& error) override;
  void OnAdDisplayFailed(const platform::AdInfo& info, const platform::AdError& error) override;
  void OnAdDisplayed(const platform::AdInfo& info) override;
  void OnAdClicked(const platform::AdInfo& info) override;
  void OnAdHidden(const platform::AdInfo& info) override;
  void OnAdRevenuePaid(const platform::AdInfo& info) override;
  void OnAdReceivedReward(const platform::AdInfo& info, const platform::AdReward& reward) override;

  Injected<platform::AdService> _adService;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::SlotTable> _slots;
  Injected<engine::Log> _log;
  Injected<ServiceSettings> _settings{kOptional};
  Injected<EncryptorUtils> _encryptor{kOptional};

  bool _isAutoFirstLoadAds;
  bool _isBannerAdLoaded = false;
  bool _interstitialEvents = false;
  bool _rewardedEvents = false;
  bool _bannerEvents = false;
  std::int32_t _interstitialRetryAttempt = 0;
  std::int32_t _rewardedRetryAttempt = 0;
  std::string _countryCode;
  std::unique_ptr<engine::Lifetime> _lifetime;
};

}  // namespace stelvane
