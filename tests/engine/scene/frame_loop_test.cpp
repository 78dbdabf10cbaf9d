/*
 * Drives a frame loop with hand-picked times and checks which phases run, in what order, and what
 * the clock reports after a stall, a pause and a stopped time scale.
 */
#include "engine/scene/frame_loop.hpp"

#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {

TEST(FrameLoop, RunsPhasesInOrderAndNeverJumpsAfterAPauseOrStall) {
  Log log;
  FrameClock clock;
  FrameLoop loop(clock, log);
  std::string trace;
  loop.On(FramePhase::Draw, [&] { trace += "d"; });
  loop.On(FramePhase::Updates, [&] { trace += "u"; });
  loop.On(FramePhase::Answers, [&] { trace += "a"; });
  loop.On(FramePhase::Commit, [&] { trace += "c"; });
  // The handlers were added in the order d, u, a, c, so this trace comes from the phases and not
  // from registration.
  loop.RunFrame(10.0);
  EXPECT_EQ(trace, "aucd");
  loop.RunFrame(10.5);  // a stall counts as a short frame
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), static_cast<float>(FrameClock::kMaxFrameSeconds));
  loop.SetPaused(true);
  trace.clear();
  loop.RunFrame(11.0);
  EXPECT_EQ(trace, "");
  loop.SetPaused(false);
  // False leaves out Draw, and the first frame after a pause has zero length, so the jump from 11
  // to 500 is not seen.
  loop.RunFrame(500.0, false);
  EXPECT_EQ(trace, "auc");
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.0f);
  // A scale of 0 stops scaled time, while unscaled time still moves by 1/20 = 0.05.
  clock.SetTimeScale(0);
  loop.RunFixedFrame(1.0 / 20);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.05f);
}

}  // namespace engine
