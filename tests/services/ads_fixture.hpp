#pragma once

#include "fakes.hpp"
#include "framework/constants/service_settings.hpp"
#include "services/ads/ad_system.hpp"
#include "services/ads/interstitial_ad_display_conditions.hpp"
#include "services/ads/max_ad_listener.hpp"
#include "services/ads/max_ad_sdk.hpp"
#include "services/analytics/analysis_system.hpp"
#include "services_fixture.hpp"

namespace stelvane {

/// The ad system, adapter and listener as the game binds them, over an ad service the test drives.
class AdsFixture : public ServicesFixture {
 protected:
  static constexpr const char* kInterstitial = "5f1c0a9e3b7d2c48";
  static constexpr const char* kRewarded = "a93e6d1b0c2f7e54";
  static constexpr platform::AdFormat kInter = platform::AdFormat::Interstitial;
  static constexpr platform::AdFormat kReward = platform::AdFormat::Rewarded;

  AdsFixture() {
    settings.interstitialAdId = kInterstitial;
    settings.rewardVideoAdId = kRewarded;
    container.BindInstance<platform::AdService>(&ads);
    container.BindInstance<platform::Analytics>(&analytics);
    container.BindInstance(&settings);
    container.BindListMember<AdListener, MaxAdListener>();
    container.BindListMember<BaseAdSDK, MaxAdSDK>().WithArguments(false);
    container.Bind<AdSystem>();
    container.Bind<AnalysisSystem>();
  }
  ~AdsFixture() override {
    // The adapter lets go of the service as it goes, so it must go first.
    container.Unbind<MaxAdSDK>();
  }

  MaxAdSDK& Sdk() { return *container.Resolve<MaxAdSDK>(); }
  AdSystem& System() { return *container.Resolve<AdSystem>(); }
  platform::AdListener& Service() { return *ads.listener; }
  /// The service reports its start, as it does a moment after `Start`.
  void Started() { Service().OnSdkInitialized({"FR"}); }
  void Ready(platform::AdFormat format) { ads.ready.insert({format, format == kInter ? kInterstitial : kRewarded}); }
  platform::AdInfo Info(platform::AdFormat format) {
    return FakeAdService::Info(format, format == kInter ? kInterstitial : kRewarded);
  }
  double Now() const { return frameClock.UnscaledTime(); }

  FakeAdService ads{[this] { return Now(); }};
  FakeAnalytics analytics;
  ServiceSettings settings;
};

}  // namespace stelvane
