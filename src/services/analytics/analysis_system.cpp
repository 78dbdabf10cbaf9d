/*
 * Turns game events into JSON parameters and hands them to the adapters. The stage, ad, purchase
 * and gem methods go through Report, which borrows a pooled dictionary, lets the caller fill it
 * and passes it to MultiEvent; OnEvent reaches MultiEvent directly. ForEach is the shared loop
 * beneath them and contains whatever an adapter throws. User properties take another path,
 * straight to the optional analytics service, and are dropped when it is absent.
 */
#include "services/analytics/analysis_system.hpp"

#include <cmath>
#include <limits>

#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "engine/inject/dictionary_pool.hpp"
#include "framework/utils/zr_logger.hpp"
#include "platform/analytics.hpp"
#include "services/analytics/analysis_constant.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace stelvane {

namespace {
using Json = nlohmann::json;
using C = AnalysisConstant;

// A stage without quorath info reports 0, so the key is present in every stage event.
std::int32_t QuorathOf(const StageInfo& stage) { return stage.QuorathInfo ? stage.QuorathInfo->QuorathId : 0; }
std::string Key(std::string_view key) { return std::string(key); }
}  // namespace

void AnalysisSystem::Construct(std::vector<BaseAnalysisSDK*> analysisList) {
  // Appends rather than replaces, so a second call with the same adapters would make each of them
  // hear every event twice.
  for (BaseAnalysisSDK* adapter : analysisList) _analysisList.push_back(adapter);
}

void AnalysisSystem::ForEach(const char* what, const std::function<void(BaseAnalysisSDK&)>& call) {
  for (BaseAnalysisSDK* adapter : _analysisList) {
    // A null entry is passed over here and in IsInitialized, so it neither crashes the loop nor
    // holds back the start.
    if (!adapter) continue;
    try {
      call(*adapter);
    } catch (const std::exception& error) {
      // The exception's own text is logged without the operation; `what` is used just for thrown
      // values that are not std::exception and so have no text.
      ZRLogger(*_log).LogError(adapter->Name(), error.what());
    } catch (...) {
      ZRLogger(*_log).LogError(adapter->Name(), std::string(what) + " failed");
    }
  }
}

void AnalysisSystem::Initialize() {
  // An adapter that throws before marking itself started keeps IsInitialized false, though the
  // adapters after it still start.
  ForEach("Initialize", [](BaseAnalysisSDK& adapter) { adapter.Initialize(); });
}

bool AnalysisSystem::IsInitialized() const {
  for (const BaseAnalysisSDK* adapter : _analysisList) {
    if (adapter && !adapter->IsInitialized()) return false;
  }
  return true;
}

void AnalysisSystem::OnEvent(std::string_view eventName, const Json& parameters) {
  static const Json kNone;
  // Null and {} are both turned into one shared null value, so adapters need a single test for an
  // event without parameters.
  const bool none = parameters.is_null() || (parameters.is_object() && parameters.empty());
  MultiEvent(std::string(eventName), none ? kNone : parameters);
}

void AnalysisSystem::MultiEvent(const std::string& eventName, const Json& parameters) {
  ForEach("OnEvent", [&](BaseAnalysisSDK& adapter) { adapter.OnEvent(eventName, parameters); });
}

void AnalysisSystem::OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) {
  // Stops here so that no adapter is called with an empty optional from this path.
  if (!info) return;
  ForEach("OnAdRevenueEvent", [&](BaseAnalysisSDK& adapter) { adapter.OnAdRevenueEvent(info); });
}

void AnalysisSystem::OnPurchased(const platform::StoreProduct& product) {
  ForEach("OnPurchased", [&](BaseAnalysisSDK& adapter) { adapter.OnPurchased(product); });
}

void AnalysisSystem::OnAppPause(bool paused) {
  ForEach("OnAppPause", [&](BaseAnalysisSDK& adapter) { adapter.OnAppPause(paused); });
}

void AnalysisSystem::UserSet(const Json& properties) {
  if (_analytics) _analytics->UserSet(properties);
}
void AnalysisSystem::UserSetOnce(const Json& properties) {
  if (_analytics) _analytics->UserSetOnce(properties);
}
void AnalysisSystem::UserSetOnce(std::string_view key, const Json& value) {
  // The inner braces hold a string and a value, which nlohmann reads as one object member: key "a"
  // with value 5 gives {"a":5}, not an array.
  UserSetOnce(Json{{std::string(key), value}});
}
void AnalysisSystem::UserAdd(const Json& properties) {
  if (_analytics) _analytics->UserAdd(properties);
}

void AnalysisSystem::Report(std::string_view eventName, const std::function<void(Json&)>& fill) {
  std::unique_ptr<Json> dictionary = _dictionaryPool->Take();
  fill(*dictionary);
  // Goes past OnEvent and its empty-to-null step, so `fill` should set at least one key, as each
  // caller here does.
  MultiEvent(std::string(eventName), *dictionary);
  // Given back after the last adapter has returned, because the pool may hand the same object to
  // the next event. If `fill` throws, the dictionary is freed instead of returned.
  _dictionaryPool->Give(std::move(dictionary));
}

std::int32_t AnalysisSystem::GemAmount(double amount) {
  // Truncating before the range test lets 2147483647.9 pass as 2147483647. 12.9 gives 12 and -12.9
  // gives -12.
  const double truncated = std::trunc(amount);
  // The test must come before the cast, since converting NaN or an out-of-range double to an
  // integer is undefined in C++. For example, 3e9 and infinity both yield -2147483648.
  if (!std::isfinite(truncated) || truncated < std::numeric_limits<std::int32_t>::min() ||
      truncated > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(truncated);
}

void AnalysisSystem::OnNormalStageStart(const StageInfo& stage) {
  Report(C::LevelStart, [&](Json& d) { d[Key(C::QuorathId)] = QuorathOf(stage); });
}

void AnalysisSystem::OnNormalStageEnd(const StageInfo& stage, std::int32_t phase, std::int32_t overType) {
  Report(C::LevelOver, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::StagePhase)] = phase;
    d[Key(C::OverType)] = overType;
  });
}

void AnalysisSystem::OnTrainStageStart(const StageInfo& stage) {
  Report(C::TrainStart, [&](Json& d) { d[Key(C::QuorathId)] = QuorathOf(stage); });
}

void AnalysisSystem::OnTrainStageEnd(const StageInfo& stage, std::int32_t level) {
  Report(C::TrainOver, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::TrainLevel)] = level;
  });
}

void AnalysisSystem::EnterAdScene(const StageInfo& stage, std::int32_t adSceneId) {
  Report(C::RewardAdView, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::AdSceneId)] = adSceneId;
  });
}

void AnalysisSystem::AdRewardReceived(const StageInfo& stage, std::int32_t adSceneId) {
  Report(C::RewardAdDone, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::AdSceneId)] = adSceneId;
  });
}

void AnalysisSystem::OnInterstitialAdClosed(const StageInfo& stage) {
  // Sends the event without touching the running total; WatchInterstitialAd adds to that, so a
  // caller that wants both must call both.
  Report(C::IntAdDone, [&](Json& d) { d[Key(C::QuorathId)] = QuorathOf(stage); });
}

// Passes an increment, not a total, so calling it twice for one ad counts two.
void AnalysisSystem::WatchInterstitialAd() { UserAdd(Json{{Key(C::TotalInterstitialAdCount), 1}}); }
void AnalysisSystem::WatchRewardVideoAd() { UserAdd(Json{{Key(C::TotalRewardAdCount), 1}}); }

void AnalysisSystem::OnPurchaseClick(const StageInfo& stage, std::int32_t productId, float price) {
  Report(C::PurchaseClick, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    // The float is widened to the double that JSON stores, so 4.99f is held as about 4.98999977.
    d[Key(C::Price)] = price;
    d[Key(C::ProductId)] = productId;
  });
}

void AnalysisSystem::OnPurchaseSuccess(const StageInfo& stage, std::int32_t productId, const std::string& orderId,
                                       float price) {
  Report(C::PurchaseSuccess, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::Price)] = price;
    d[Key(C::OrderId)] = orderId;
    d[Key(C::ProductId)] = productId;
  });
}

void AnalysisSystem::OnPurchaseFailed(const StageInfo& stage, std::int32_t productId, const std::string& failure) {
  Report(C::PurchaseFailed, [&](Json& d) {
    d[Key(C::QuorathId)] = QuorathOf(stage);
    d[Key(C::FailedReason)] = failure;
    d[Key(C::ProductId)] = productId;
  });
}

void AnalysisSystem::OnGemGet(std::int32_t sceneId, double amount) {
  Report(C::GemGet, [&](Json& d) {
    d[Key(C::GemGetSceneId)] = sceneId;
    // The double is narrowed first, so the event carries a whole number and never a fraction or
    // NaN.
    d[Key(C::GemGetAmount)] = GemAmount(amount);
  });
}

void AnalysisSystem::OnGemUse(std::int32_t sceneId, double amount) {
  Report(C::GemUse, [&](Json& d) {
    d[Key(C::GemUseSceneId)] = sceneId;
    d[Key(C::GemUseAmount)] = GemAmount(amount);
  });
}

void AnalysisSystem::QuorathPassed() { UserAdd(Json{{Key(C::TotalQuorathPassed), 1}}); }

void AnalysisSystem::CountMagicLevel(std::int32_t magicId, std::int32_t level) {
  // Level 100 passes and 101 returns early, which limits the property traffic to one update per 50
  // levels.
  if (level % 50 != 0) return;
  // UserSet and not UserAdd, because the level is already the full value: reaching 100 after 50
  // must leave 100, not 150.
  UserSet(Json{{ZRLogger::FormatOrKeep(C::MagicLevelCount, {std::to_string(magicId)}), level}});
}

void AnalysisSystem::CountPurchasePrice(float price) {
  // The key keeps its placeholder: the dashboards have always summed every purchase under that one name.
  UserAdd(Json{{Key(C::TotalPurchaseCount), price}});
}

}  // namespace stelvane
