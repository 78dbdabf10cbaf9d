#pragma once

#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

/// A scene and a tween runner stepped by hand, with the log's error lines collected.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~TweenFixture() override { tweens.Clear(); }

  /// Steps with the same scaled and unscaled time unless told otherwise.
  void Step(double seconds, double unscaled = -1) { tweens.Step(seconds, unscaled < 0 ? seconds : unscaled); }
  /// Steps in frames of at most 1/60 s until `seconds` have passed.
  void Run(double seconds) {
    const double frame = 1.0 / 64;  // exact in binary, so frame sums land on the times the tests name
    for (double left = seconds; left > 1e-9; left -= frame) Step(std::min(frame, left));
  }
  Transform& Make(const char* name = "thing") { return scene.CreateObject(name)->GetTransform(); }

  Log log;
  FrameClock clock;
  Scene scene{log, clock};
  Lifetime owner{scene.Slots()};  // for tweens that have no object
  Random random{7};
  TweenRunner tweens{log, random};
  std::vector<std::string> errors;
};

}  // namespace engine
