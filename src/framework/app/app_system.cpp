/*
 * Adds up how long the game has been open and reports each threshold once. The total is the saved
 * seconds plus the stretch since the last start mark; flushing moves that stretch into the save
 * and sets a new mark. Ticks check the sum on a countdown, and a return from the background checks
 * the saved part alone. Marks in the save keep an event from repeating in later runs.
 */
#include "framework/app/app_system.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/clock.hpp"
#include "framework/app/analytics_events.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "platform/device.hpp"

namespace stelvane {

namespace {

struct Threshold {
  std::int64_t seconds;
  std::string_view eventName;
  std::string_view markKey;
};

// Must stay in ascending order: the check stops at the first threshold not reached, and the
// 60-minute mark stands for all of them being done.
constexpr Threshold kThresholds[] = {
    {1800, "Online30m", AppSystem::Online30MinFlag},
    {2400, "Online40m", AppSystem::Online40MinFlag},
    {3000, "Online50m", AppSystem::Online50MinFlag},
    {3600, "Online60m", AppSystem::Online60MinFlag},
};

}  // namespace

bool AppSystem::NetworkReachable() { return !_device || _device->NetworkReachable(); }

std::int64_t AppSystem::Now() const { return _timeUtils->GetTimeStamp(true); }

void AppSystem::Initialize() { _onlineTime = Now(); }

void AppSystem::TryToTrackOnlineState() {
  _isInitialized = true;
  if (!_saveSystem->HasKey(Online60MinFlag)) _isTracking = true;
}

void AppSystem::Tick() {
  if (!_isTracking) return;
  // The countdown starts at zero, so the first tick after arming checks at once.
  _trackingTime -= _clock->UnscaledDeltaTime();
  if (_trackingTime <= 0) {
    TrackOnlineState();
    _trackingTime = TrackTime;
  }
}

void AppSystem::TrackOnlineState() {
  if (_saveSystem->HasKey(Online60MinFlag)) {
    _isTracking = false;
    return;
  }
  CheckAndTrack(_saveSystem->LoadInt(OnlineTime, 0) + (Now() - _onlineTime));
}

void AppSystem::CheckAndTrack(std::int64_t totalSeconds) {
  for (const Threshold& threshold : kThresholds) {
    // A total of 2500 seconds passes 1800 and 2400, then stops at 3000.
    if (totalSeconds < threshold.seconds) break;
    TryTrack(threshold.eventName, threshold.markKey);
  }
}

void AppSystem::TryTrack(std::string_view eventName, std::string_view markKey) {
  if (_saveSystem->HasKey(markKey)) return;
  // Without analytics the mark waits too, so the event is reported once analytics is there.
  if (!_analysisSystem) return;
  _analysisSystem->OnEvent(eventName, nlohmann::json::object());
  _saveSystem->SaveInt(markKey, 1);
}

void AppSystem::Flush() {
  const std::int64_t total = _saveSystem->LoadInt(OnlineTime, 0) + (Now() - _onlineTime);
  // Held at the ends of the stored range, so a clock moved far never wraps the total round.
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  _saveSystem->SaveInt(OnlineTime, static_cast<std::int32_t>(std::clamp(total, kMin, kMax)));
  // Restarting the stretch keeps the seconds just saved from being added again by the next check
  // or flush.
  _onlineTime = Now();
}

void AppSystem::OnApplicationPause(bool paused) {
  if (!_isInitialized) return;
  if (paused) {
    Flush();
  } else {
    CheckAndTrack(_saveSystem->LoadInt(OnlineTime, 0));
  }
}

void AppSystem::OnApplicationQuit() {
  if (_isInitialized) Flush();
}

}  // namespace stelvane
