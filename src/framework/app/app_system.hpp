#pragma once

#include <cstdint>
#include <string_view>

#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane::platform {
class Device;
}

namespace stelvane {

class AnalyticsEvents;
class SaveSystem;
class TimeUtils;

/// Facts of the application as a whole: whether the network is there, and the total time the game has
/// been open over all runs, which reports an analytics event once each as it passes 30, 40, 50 and 60
/// minutes. The total is saved when the game goes to the background or quits; between those, the checks
/// add the open stretch on the fly.
class AppSystem final : public engine::Initializable, public engine::Tickable {
 public:
  static constexpr float TrackTime = 5.0f;
  static constexpr std::string_view OnlineTime = "app_online_time";
  static constexpr std::string_view Online30MinFlag = "flag_online_30m";
  static constexpr std::string_view Online40MinFlag = "flag_online_40m";
  static constexpr std::string_view Online50MinFlag = "flag_online_50m";
  static constexpr std::string_view Online60MinFlag = "flag_online_60m";

  /// True unless the device reports that nothing can be reached.
  bool NetworkReachable();

  /// Starts the open stretch.
  void Initialize() override;
  /// Arms the accounting, and the periodic check unless the last mark was reached in an earlier run.
  void TryToTrackOnlineState();
  /// Every `TrackTime` seconds of real time while tracking, whatever the time scale.
  void Tick() override;

  /// Saves the total on the way to the background; checks it on the way back.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  bool IsTracking() const { return _isTracking; }

 private:
  void TrackOnlineState();
  void CheckAndTrack(std::int64_t totalSeconds);
  void TryTrack(std::string_view eventName, std::string_view markKey);
  void Flush();
  std::int64_t Now() const;

  Injected<SaveSystem> _saveSystem;
  Injected<AnalyticsEvents> _analysisSystem{kOptional};
  Injected<TimeUtils> _timeUtils;
  Injected<engine::FrameClock> _clock;
  Injected<platform::Device> _device{kOptional};
  std::int64_t _onlineTime = 0;
  bool _isInitialized = false;
  bool _isTracking = false;
  float _trackingTime = 0.0f;
};

}  // namespace stelvane
