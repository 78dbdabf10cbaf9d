/*
 * Translates ad events into game signals, analytics events and a saved revenue sum. Each paid
 * impression is reported at once under several event names and also added to a sum held in the
 * save system, which gets an event of its own once it is large enough.
 */
#include "services/ads/max_ad_listener.hpp"

#include "battle/stage/stage_system.hpp"
#include "engine/inject/dictionary_pool.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/save/save_system.hpp"
#include "services/analytics/analysis_constant.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

namespace {
constexpr std::string_view kCurrency = "USD";
constexpr std::string_view kAdPlatform = "appLovin";
}  // namespace

void MaxAdListener::OnInitializeSuccess() {
  _signalBus->Fire(CMPInitializedSignal{});
  _signalBus->Fire(AdInitializedSignal{});
}

void MaxAdListener::OnAdShowCompleted(AdCallbackInfo info) {
  if (info.Type == FullScreenVideo) {
    _analysisSystem->WatchInterstitialAd();
    // There may be no current stage; the watch is still counted then, and only the stage event is
    // left out.
    if (const StageInfo* stage = _stageSystem->CurrentStageInfo()) _analysisSystem->OnInterstitialAdClosed(*stage);
  } else if (info.Type == RewardVideo) {
    _analysisSystem->WatchRewardVideoAd();
  }
}

void MaxAdListener::OnAdRevenuePaid(AdCallbackInfo info) {
  AdRevenueAnalysisInfo revenue;
  revenue.MediationNetworkName = std::string(Constant::AppLovinAd);
  revenue.Id = info.Id;
  revenue.Type = info.Type;
  revenue.Platform = info.Platform;
  revenue.Revenue = info.Revenue;
  revenue.CurrencyCode = std::string(kCurrency);
  revenue.CountryCode = info.CountryCode;
  _analysisSystem->OnAdRevenueEvent(revenue);

  std::unique_ptr<nlohmann::json> impression = _dictionaryPool->Take();
  (*impression)["ad_platform"] = kAdPlatform;
  (*impression)["source"] = info.Platform;
  (*impression)["ad_format"] = info.Type;
  (*impression)["ad_unit_name"] = info.Id;
  (*impression)["value"] = info.Revenue;
  (*impression)["currency"] = kCurrency;
  // Both events send the same dictionary, so it goes back to the pool only after the second and
  // must not be touched after that.
  _analysisSystem->OnEvent(AnalysisConstant::AdImpression, *impression);
  _analysisSystem->OnEvent(AnalysisConstant::AdImpressionRevenue, *impression);
  _dictionaryPool->Give(std::move(impression));

  // Gathered as a float, as it is stored; the report carries the whole sum, the newest impression included.
  const float cached = _saveSystem->LoadFloat(RevenueCacheKey, 0.0f);
  // With 0.004 cached, an impression of 0.003 saves 0.007; a further 0.005 makes 0.012, which is
  // reported whole, and the cache returns to 0.
  const auto sum = static_cast<float>(info.Revenue + static_cast<double>(cached));
  if (static_cast<double>(sum) >= RevenueReportThreshold) {
    std::unique_ptr<nlohmann::json> total = _dictionaryPool->Take();
    (*total)["value"] = static_cast<double>(sum);
    (*total)["currency"] = kCurrency;
    _analysisSystem->OnEvent(AnalysisConstant::TotalAdsRevenue001, *total);
    // The sum has just been reported, so leaving it in the cache would count the same revenue
    // again next time.
    _saveSystem->SaveFloat(RevenueCacheKey, 0.0f);
    _dictionaryPool->Give(std::move(total));
  } else {
    _saveSystem->SaveFloat(RevenueCacheKey, sum);
  }
}

}  // namespace stelvane
