#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "services/ads/ad_listener.hpp"

namespace engine {
class DictionaryPool;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class SaveSystem;
class StageSystem;

/// The game's ad listener: the ad service's start becomes the two start-up signals, a displayed full-screen ad
/// becomes impression counts, and each paid impression becomes the revenue reports, with the revenue gathered
/// on the device reported whenever it reaches a cent.
class MaxAdListener final : public AdListener {
 public:
  static constexpr std::string_view FullScreenVideo = "fullScreenVideo";
  static constexpr std::string_view RewardVideo = "rewardVideo";
  static constexpr std::string_view RevenueCacheKey = "VovedaTroasCache";
  static constexpr double RevenueReportThreshold = 0.01;

  void OnInitializeSuccess() override;
  void OnAdRequest(AdCallbackInfo) override {}
  void OnAdLoaded(AdCallbackInfo) override {}
  void OnAdLoadedFailed(AdCallbackInfo) override {}
  void OnAdShow(AdCallbackInfo) override {}
  void OnAdShowError(AdCallbackInfo) override {}
  void OnAdShowCompleted(AdCallbackInfo info) override;
  void OnAdClicked(AdCallbackInfo) override {}
  void OnAdClosed(AdCallbackInfo) override {}
  void OnAdRewarded(AdCallbackInfo) override {}
  void OnAdRevenuePaid(AdCallbackInfo info) override;

 private:
  Injected<engine::SignalBus> _signalBus;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<StageSystem> _stageSystem;
  Injected<engine::DictionaryPool> _dictionaryPool;
};

}  // namespace stelvane
