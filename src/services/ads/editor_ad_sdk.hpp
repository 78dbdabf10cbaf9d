#pragma once

#include "services/ads/base_ad_sdk.hpp"

namespace stelvane {

/// An ad adapter for development without any ad service: every ad is ready, and a show pays out or closes
/// at once, with no pacing.
class EditorAdSDK final : public BaseAdSDK {
 public:
  void InitializeAd() override { SetInitialized(true); }
  void ShowBannerAd(Action /*onBannerLoaded*/) override {}
  bool IsInterstitialAdLoaded(const std::string& /*adId*/) const override { return true; }
  bool ShowInterstitialAd() override { return true; }
  bool ShowInterstitialAd(Action onClosed) override {
    if (onClosed) onClosed();
    return true;
  }
  using BaseAdSDK::ShowInterstitialAd;
  void DoShowInterstitialAd(const std::string& /*adId*/) override {}
  bool IsRewardVideoAdLoaded(const std::string& /*adId*/) const override { return true; }
  bool ShowRewardVideoAd(Action onAdRewarded) override {
    if (onAdRewarded) onAdRewarded();
    return true;
  }
  using BaseAdSDK::ShowRewardVideoAd;
  void DoShowRewardAd(const std::string& /*adId*/) override {}
};

}  // namespace stelvane
