/*
 * Runs the registered steps phase by phase, with the frame's length given to the clock before the
 * first step. RunFrame derives that length from the previous timestamp, while RunFixedFrame is
 * told it.
 */
#include "engine/scene/frame_loop.hpp"

#include "engine/core/log.hpp"

#include <exception>

namespace engine {

void FrameLoop::On(FramePhase phase, std::function<void()> step) {
  _steps[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void FrameLoop::SetPaused(bool paused) {
  _paused = paused;
  if (!paused) _lastNow.reset();  // the time away is not a frame
}

void FrameLoop::RunFrame(double nowSeconds, bool draw) {
  if (_paused) return;
  // With no earlier time the frame lasts 0; times 10.0 and then 10.5 give 0.5.
  const double delta = _lastNow ? nowSeconds - *_lastNow : 0.0;
  _lastNow = nowSeconds;
  _clock.BeginFrame(delta);
  Run(draw);
}

void FrameLoop::RunFixedFrame(double seconds, bool draw) {
  if (_paused) return;
  _clock.BeginFrame(seconds);
  Run(draw);
}

void FrameLoop::Run(bool draw) {
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    if (!draw && phase == static_cast<std::size_t>(FramePhase::Draw)) continue;
    for (std::size_t i = 0; i < _steps[phase].size(); ++i) {
      // The try wraps a single step, so after a failure the later steps of the same phase still
      // run.
      try {
        _steps[phase][i]();
      } catch (const std::exception& error) {
        _log.Error("A frame step failed: {}", error.what());
      } catch (...) {
        _log.Error("A frame step failed with an unknown exception");
      }
    }
  }
}

}  // namespace engine
