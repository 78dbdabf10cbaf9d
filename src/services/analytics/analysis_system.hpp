#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/analytics_events.hpp"
#include "framework/engine_names.hpp"
#include "services/analytics/ad_revenue_analysis_info.hpp"

namespace engine {
class DictionaryPool;
class Log;
}  // namespace engine

namespace stelvane::platform {
class Analytics;
struct StoreProduct;
}  // namespace stelvane::platform

namespace stelvane {

class BaseAnalysisSDK;
class StageInfo;

/// The one door to the analytics and attribution services: one operation per game event, each handed to
/// every adapter in binding order. A failing adapter is logged and skipped, for every kind of call, so an
/// outside service can neither stop the others from hearing an event nor break the game's own flow. User
/// properties go to the event-tracking service alone.
class AnalysisSystem final : public AnalyticsEvents {
 public:
  /// Called once by the container with the bound adapters.
  void Construct(std::vector<BaseAnalysisSDK*> analysisList);

  void Initialize();
  /// True when every adapter has started (and so for no adapter at all).
  bool IsInitialized() const;

  /// `parameters` is an object, or null for an event without any (an empty object counts as none).
  void OnEvent(std::string_view eventName, const nlohmann::json& parameters) override;
  void OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info);
  void OnPurchased(const platform::StoreProduct& product);
  void OnAppPause(bool paused);
  void OnApplicationPause(bool paused) { OnAppPause(paused); }

  void UserSet(const nlohmann::json& properties);
  void UserSetOnce(const nlohmann::json& properties);
  void UserSetOnce(std::string_view key, const nlohmann::json& value) override;
  void UserAdd(const nlohmann::json& properties);

  void OnNormalStageStart(const StageInfo& stage);
  /// `overType`: 1 won, 2 lost, 3 left for home.
  void OnNormalStageEnd(const StageInfo& stage, std::int32_t phase, std::int32_t overType);
  void OnTrainStageStart(const StageInfo& stage);
  void OnTrainStageEnd(const StageInfo& stage, std::int32_t level);
  void EnterAdScene(const StageInfo& stage, std::int32_t adSceneId);
  void AdRewardReceived(const StageInfo& stage, std::int32_t adSceneId);
  void OnInterstitialAdClosed(const StageInfo& stage);
  void WatchInterstitialAd();
  void WatchRewardVideoAd();
  /// `productId` is -1 for an item without a product.
  void OnPurchaseClick(const StageInfo& stage, std::int32_t productId, float price);
  void OnPurchaseSuccess(const StageInfo& stage, std::int32_t productId, const std::string& orderId, float price);
  void OnPurchaseFailed(const StageInfo& stage, std::int32_t productId, const std::string& failure);
  void OnGemGet(std::int32_t sceneId, double amount);
  void OnGemUse(std::int32_t sceneId, double amount);
  void QuorathPassed();
  /// Reports the level only when it is a multiple of 50 (0 included).
  void CountMagicLevel(std::int32_t magicId, std::int32_t level);
  void CountPurchasePrice(float price);

  const std::vector<BaseAnalysisSDK*>& Adapters() const { return _analysisList; }
  /// A gem amount as the events send it: truncated toward zero; what has no 32-bit value becomes the smallest.
  static std::int32_t GemAmount(double amount);

 private:
  void MultiEvent(const std::string& eventName, const nlohmann::json& parameters);
  /// Runs `call` on every adapter, logging and skipping any that throws.
  void ForEach(const char* what, const std::function<void(BaseAnalysisSDK&)>& call);
  /// Fills a pooled dictionary, reports it and gives it back.
  void Report(std::string_view eventName, const std::function<void(nlohmann::json&)>& fill);

  Injected<engine::DictionaryPool> _dictionaryPool;
  Injected<engine::Log> _log;
  Injected<platform::Analytics> _analytics{kOptional};
  std::vector<BaseAnalysisSDK*> _analysisList;
};

}  // namespace stelvane
