#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics.hpp"
#include "platform/local/json_lines_file.hpp"

namespace engine {
class WallClock;
}

namespace stelvane::platform {

/// An event the game tracked, with its own properties (without the ones attached to every event).
struct TrackedEvent {
  std::string name;
  nlohmann::json properties;
};

/// Event tracking that sends nothing away: each call becomes one line of its record file, with the super
/// properties merged into every event as the real service would attach them. Calls before `Start` wait for it.
class LocalAnalytics final : public Analytics {
 public:
  LocalAnalytics(JsonLinesFile file, engine::WallClock& clock, std::string distinctId, std::string region);

  /// Every event tracked since the start of the run, in order.
  const std::vector<TrackedEvent>& TrackedEvents() const { return _tracked; }

  void Start(const AnalyticsConfig& config) override;
  bool IsStarted() const override { return _started; }
  void SetSuperProperties(const nlohmann::json& properties) override;
  void SetDynamicSuperProperties(DynamicProperties provider) override;
  void EnableAutoTrack(std::uint32_t events) override;
  void Login(const std::string& accountId) override;
  void Track(const std::string& event, const nlohmann::json& properties = nullptr) override;
  void UserSet(const nlohmann::json& properties) override;
  void UserSetOnce(const nlohmann::json& properties) override;
  void UserAdd(const nlohmann::json& properties) override;
  std::string DistinctId() const override { return _distinctId; }
  std::string LocalRegion() const override { return _region; }

 private:
  /// Runs `call` now once started, or at the start.
  void WhenStarted(std::function<void()> call);
  void Write(const std::string& call, nlohmann::json record);
  void UserCall(const std::string& call, const nlohmann::json& properties);

  JsonLinesFile _file;
  engine::WallClock& _clock;
  std::string _distinctId;
  std::string _region;
  bool _started = false;
  std::vector<std::function<void()>> _waiting;
  nlohmann::json _superProperties = nlohmann::json::object();
  DynamicProperties _dynamic;
  std::string _accountId;
  std::vector<TrackedEvent> _tracked;
};

}  // namespace stelvane::platform
