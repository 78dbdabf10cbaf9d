#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace stelvane {

/// The part of the analytics that the framework's own systems report to: named events and user
/// properties. The analytics system of the services implements it.
class AnalyticsEvents {
 public:
  virtual ~AnalyticsEvents() = default;
  /// `parameters` is a JSON object, empty for an event without any.
  virtual void OnEvent(std::string_view eventName, const nlohmann::json& parameters) = 0;
  /// Sets a user property unless it was set before.
  virtual void UserSetOnce(std::string_view key, const nlohmann::json& value) = 0;
};

}  // namespace stelvane
