#pragma once

#include <cstdint>

namespace engine {

/// The frame's time: latched once at the start of a frame, so everything in one frame sees the same
/// values. Scaled time stops at time scale 0; unscaled time always runs.
class FrameClock {
 public:
  /// A frame after a stall counts as at most this long, so nothing jumps.
  static constexpr double kMaxFrameSeconds = 0.1;

  void BeginFrame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > kMaxFrameSeconds) realSeconds = kMaxFrameSeconds;
    _unscaledDelta = realSeconds;
    _delta = realSeconds * _timeScale;
    _unscaledTime += _unscaledDelta;
    _time += _delta;
    ++_frame;
  }

  float DeltaTime() const { return static_cast<float>(_delta); }
  float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
  double Time() const { return _time; }
  double UnscaledTime() const { return _unscaledTime; }
  std::int64_t Frame() const { return _frame; }

  float TimeScale() const { return static_cast<float>(_timeScale); }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

 private:
  double _delta = 0, _unscaledDelta = 0, _time = 0, _unscaledTime = 0, _timeScale = 1;
  std::int64_t _frame = 0;
};

/// The wall clock, injected so a run can be repeated and a test can move time, also backwards.
class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Milliseconds since the Unix epoch.
  virtual std::int64_t NowMilliseconds() const = 0;
  double NowSeconds() const { return static_cast<double>(NowMilliseconds()) / 1000.0; }
};

/// The machine's own clock.
class SystemWallClock final : public WallClock {
 public:
  std::int64_t NowMilliseconds() const override;
};

/// A clock that moves only when told to: the playtest tool advances it with the frames.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t startMilliseconds = 0) : _now(startMilliseconds) {}
  std::int64_t NowMilliseconds() const override { return _now; }
  void Set(std::int64_t milliseconds) { _now = milliseconds; }
  void Advance(std::int64_t milliseconds) { _now += milliseconds; }

 private:
  std::int64_t _now;
};

}  // namespace engine
