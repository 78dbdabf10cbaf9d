#pragma once

#include "engine/core/clock.hpp"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Log;

/// The parts of a frame, in the order they run.
enum class FramePhase {
  Answers,      // finished loads and service answers
  Input,        // the pointer, keys and application events
  Contacts,     // trigger enter and exit
  Ticks,        // the container's tick hooks
  Updates,      // first frames and component updates
  Tweens,       // tweens and animation
  Routines,     // routines
  Destruction,  // deferred destruction
  Commit,       // the preferences' one transaction
  Draw,
};

/// Runs one frame at a time, phase by phase. The frame's time is latched at its start and capped after a
/// stall; no frame runs while the application is paused, and the first frame after a resume does not
/// jump over the time spent away. An exception that escapes a phase is logged and ends that phase only.
class FrameLoop {
 public:
  static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Draw) + 1;

  FrameLoop(FrameClock& clock, Log& log) : _clock(clock), _log(log) {}

  /// Adds a step to a phase; steps of one phase run in the order added.
  void On(FramePhase phase, std::function<void()> step);

  /// Runs one frame at `nowSeconds` on a steady clock; skips drawing when `draw` is false.
  void RunFrame(double nowSeconds, bool draw = true);
  /// Runs one frame that lasts exactly `seconds` (the playtest tool's fixed step).
  void RunFixedFrame(double seconds, bool draw = true);

  void SetPaused(bool paused);
  bool Paused() const { return _paused; }

 private:
  void Run(bool draw);

  FrameClock& _clock;
  Log& _log;
  std::array<std::vector<std::function<void()>>, kPhaseCount> _steps;
  std::optional<double> _lastNow;
  bool _paused = false;
};

}  // namespace engine
