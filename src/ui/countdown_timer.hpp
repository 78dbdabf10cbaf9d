#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
class Input;
class Label;
}  // namespace engine

namespace stelvane {

class TimeUtils;
enum class CountdownFormatType;

enum class CountdownTimerState : int { Null = 0, Counting = 1, Pause = 2, Stop = 3 };

/// A label that counts whole seconds down to a moment and then calls its completion. It ticks on real time,
/// one second at a time, and takes off the time the application spent in the background when it returns.
class CountdownTimer final : public engine::Component {
 public:
  /// Counts down to `expiry`, Unix seconds.
  void StartOn(std::int64_t expiry, std::function<void()> onComplete = {}, std::string preDesc = {});
  void StartOnRemainTime(std::int64_t seconds, std::function<void()> onComplete = {}, std::string preDesc = {});
  /// Called at every shown value with the seconds left.
  void SetShowTimeAction(std::function<void(std::int64_t)> action) { onShowTime = std::move(action); }
  /// Stops ticking; only a new start counts again.
  void Pause() { currentState = CountdownTimerState::Pause; }
  /// Ends the countdown without its completion.
  void Stop();
  /// The application's way to and from the background.
  void OnApplicationPause(bool paused);

  std::int64_t RemainTime() const { return remainTime; }
  CountdownTimerState State() const { return currentState; }

  /// The seconds in a format; a negative time reads as 0.
  static std::string FormatTime(CountdownFormatType format, std::int64_t seconds);

  void Describe(engine::Fields& fields) override;

  CountdownFormatType FormatType{};  // Colon_Two

 protected:
  void Update() override;

 private:
  void ShowTime();
  void Begin(std::int64_t seconds, std::function<void()> onComplete, std::string preDesc);

  Ref<engine::Label> timeText;
  std::int64_t remainTime = 0;
  std::int64_t applicationPauseTime = 0;
  std::function<void()> onComplete;
  std::function<void(std::int64_t)> onShowTime;
  double startTime = 0;
  std::string preDesc;
  CountdownTimerState currentState = CountdownTimerState::Null;
  std::string stringBuilder;
  bool _paused = false;
  std::int64_t _lastFrameTime = 0;
  Injected<TimeUtils> _timeUtils;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Input> _input{kOptional};
};

}  // namespace stelvane
