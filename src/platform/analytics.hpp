#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace stelvane::platform {

struct AnalyticsConfig {
  std::string appId;
  std::string serverUrl;
  /// Reports every call as it is made instead of in batches, and logs them.
  bool debug = false;
};

/// The event-tracking service: events with properties, properties attached to every event (fixed ones and
/// ones asked of a provider at each event), a logged-in account and the user's own properties. Calls made
/// before `Start` wait for it.
class Analytics {
 public:
  /// Gives the properties to attach to an event at the moment it is tracked.
  using DynamicProperties = std::function<nlohmann::json()>;

  virtual ~Analytics() = default;

  virtual void Start(const AnalyticsConfig& config) = 0;
  virtual bool IsStarted() const = 0;

  /// Merged into the fixed super properties; a later value of a key replaces the earlier one.
  virtual void SetSuperProperties(const nlohmann::json& properties) = 0;
  virtual void SetDynamicSuperProperties(DynamicProperties provider) = 0;
  /// Switches on the service's own events (install, start, end, ...), a bit each.
  virtual void EnableAutoTrack(std::uint32_t events) = 0;
  virtual void Login(const std::string& accountId) = 0;

  /// `properties` is an object, or null for an event without any.
  virtual void Track(const std::string& event, const nlohmann::json& properties = nullptr) = 0;
  virtual void UserSet(const nlohmann::json& properties) = 0;
  /// Sets only the properties that were never set before.
  virtual void UserSetOnce(const nlohmann::json& properties) = 0;
  /// Adds the numbers to the totals kept for the user.
  virtual void UserAdd(const nlohmann::json& properties) = 0;

  /// The service's id of this device, kept across runs.
  virtual std::string DistinctId() const = 0;
  /// The region the service places the device in (two letters; empty when unknown).
  virtual std::string LocalRegion() const = 0;
};

}  // namespace stelvane::platform
