#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/ad_revenue_analysis_info.hpp"

namespace stelvane::platform {
struct StoreProduct;
}

namespace stelvane {

/// One outside analytics or attribution service as the analytics system reports to it. Every operation but
/// the start does nothing unless the adapter wants it. The parameters of an event are a JSON object, or
/// null for an event without any; they belong to the caller again once the call returns.
class BaseAnalysisSDK {
 public:
  static constexpr std::string_view LogTag = "Analysis";

  virtual ~BaseAnalysisSDK() = default;

  /// The class name, which tags the adapter's failures in the log.
  virtual std::string_view Name() const = 0;

  virtual void Initialize() = 0;
  virtual void OnEvent(const std::string& /*eventName*/, const nlohmann::json& /*parameters*/) {}
  virtual void OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& /*info*/) {}
  virtual void OnPurchased(const platform::StoreProduct& /*product*/) {}
  virtual void OnAppPause(bool /*paused*/) {}

  /// Read each frame on the main thread while a service may set it from its own thread.
  bool IsInitialized() const { return _isInitialized.load(std::memory_order_acquire); }
  void SetInitialized(bool initialized) { _isInitialized.store(initialized, std::memory_order_release); }

 private:
  std::atomic<bool> _isInitialized{false};
};

}  // namespace stelvane
