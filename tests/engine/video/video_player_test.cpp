/*
 * Plays short generated clips through VideoPlayer and checks which frame it shows, when it shows
 * it and which notifications it sends. Most tests build a Watched, which opens the clip and counts
 * notifications, then call Prepare or Play and drive time by hand through Update. Preparation
 * finishes in a later Update, not in the call that asks for it, so results are read after an
 * update. Deterministic mode makes the outcome of an update exact; one test turns it off and has
 * to wait for the decoder in real time. PlayThrough and Digest reduce a run to times and pixel
 * hashes so that two runs can be compared.
 */
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/video/video_fixture.hpp"

namespace engine {
namespace {

using testing::PlaneMean;
using testing::VideoClips;
using testing::Watched;

// Six steps make one frame of the 10-a-second clips, so a frame there stays up for several
// updates.
constexpr double Step = 1.0 / 60;

// What one update showed: the frame's time and a digest of its pixels.
struct Shown {
  double pts;
  std::uint64_t digest;
  bool operator==(const Shown&) const = default;
};

// Hashes the visible samples only: rows are found by stride but read up to the width, so padding
// bytes at the end of a row cannot make equal pictures differ.
std::uint64_t Digest(const VideoFrame& frame) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](const std::uint8_t* plane, int stride, int width, int height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) hash = (hash ^ plane[y * stride + x]) * 1099511628211ull;
    }
  };
  mix(frame.y, frame.yStride, frame.width, frame.height);
  // Chroma planes have half the size in both directions, rounded up so that an odd width or height
  // keeps its last sample.
  mix(frame.u, frame.uStride, (frame.width + 1) / 2, (frame.height + 1) / 2);
  mix(frame.v, frame.vStride, (frame.width + 1) / 2, (frame.height + 1) / 2);
  return hash;
}

// Plays a whole clip at a fixed step and writes down what every update showed.
std::vector<Shown> PlayThrough(const std::string& path, int& finished) {
  Watched watched(path);
  watched.player.Play();
  std::vector<Shown> shown;
  // The limit stops a player that never finishes from hanging the test; 200 steps are about 3.3 s,
  // ample for the one-second clip passed in here.
  for (int i = 0; i < 200 && watched.finished == 0; ++i) {
    watched.player.Update(Step);
    // Time and digest are taken at once, since later updates change what the player shows. The
    // finishing update is recorded too, because the loop condition is checked only afterwards.
    if (const VideoFrame* frame = watched.player.Frame()) shown.push_back({frame->pts, Digest(*frame)});
  }
  finished = watched.finished;
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(watched.errors.empty()) << watched.errors.front();
  return shown;
}

TEST(VideoPlayer, PreparesOffTheCallAndReportsTheSize) {
  Watched watched(VideoClips::Get().Red());
  watched.player.Prepare();
  EXPECT_EQ(watched.prepared, 0) << "prepared inside the call that asked";
  EXPECT_FALSE(watched.player.IsPrepared());
  EXPECT_EQ(watched.player.Frame(), nullptr);

  watched.player.Update(0);  // deterministic: always the next update
  ASSERT_EQ(watched.prepared, 1);
  EXPECT_TRUE(watched.player.IsPrepared());
  EXPECT_FALSE(watched.player.IsPlaying());
  EXPECT_EQ(watched.player.Width(), 64);
  EXPECT_EQ(watched.player.Height(), 48);
  EXPECT_NEAR(watched.player.Duration(), 1.0, 0.01);

  const VideoFrame* frame = watched.player.Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 64);
  EXPECT_EQ(frame->height, 48);
  // A row may be padded beyond its samples, so the strides have only a lower bound: 64 for luma
  // and 32 for the halved chroma.
  EXPECT_GE(frame->yStride, 64);
  EXPECT_GE(frame->uStride, 32);
  EXPECT_DOUBLE_EQ(frame->pts, 0);

  watched.player.Prepare();  // already prepared: nothing new
  watched.player.Update(0);
  EXPECT_EQ(watched.prepared, 1);
}

TEST(VideoPlayer, DecodesKnownColours) {
  struct Case {
    std::string path;
    bool fullRange;
    double y, u, v;
  };
  // Pure red in BT.601: Y 81, U 90, V 240 in limited range; Y 76, U 85, V 255 in full range.
  for (const Case& test :
       {Case{VideoClips::Get().Red(), false, 81, 90, 240}, Case{VideoClips::Get().RedFullRange(), true, 76, 85, 255}}) {
    SCOPED_TRACE(test.path);
    Watched watched(test.path);
    watched.player.Prepare();
    watched.player.Update(0);
    const VideoFrame* frame = watched.player.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->fullRange, test.fullRange);
    // The clips are compressed with loss and the colours rounded, hence a margin of 2 levels
    // around the nominal values.
    EXPECT_NEAR(PlaneMean(frame->y, frame->yStride, 64, 48), test.y, 2);
    EXPECT_NEAR(PlaneMean(frame->u, frame->uStride, 32, 24), test.u, 2);
    EXPECT_NEAR(PlaneMean(frame->v, frame->vStride, 32, 24), test.v, 2);
  }
}

TEST(VideoPlayer, FollowsTheFrameClockThroughTheLastFrameAndRepeats) {
  int finished = 0;
  const std::vector<Shown> first = PlayThrough(VideoClips::Get().Counting(), finished);
  EXPECT_EQ(finished, 1);

  // Each update shows the latest frame due at its time; the update that starts playback is at time 0.
  std::vector<double> times;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const double now = static_cast<double>(i) * Step;
    // The small terms absorb rounding: update 6 is at 0.1 s, and a product just under 1 would
    // floor to frame 0. Update 7, at 0.1167 s, gives floor(1.167) / 10 = 0.1. The time 1.0 is left
    // out, since the formula would ask for a frame at 1.0 while the last one is at 0.9.
    if (now < 1.0 - 1e-9) EXPECT_NEAR(first[i].pts, std::floor(now * 10 + 1e-9) / 10, 1e-6) << "update " << i;
    if (times.empty() || times.back() != first[i].pts) times.push_back(first[i].pts);
  }
  // All ten frames appear, the ones the decoder held back until the end of the file included.
  ASSERT_EQ(times.size(), 10u);
  EXPECT_NEAR(times.back(), 0.9, 1e-6);
  // Update 0 is at time 0, so the one at 1 s is number 60, which makes 61 entries.
  EXPECT_EQ(first.size(), 61u) << "the end comes with the update at 1 s";

  // Every frame differs from the one before, and a second run shows exactly the same.
  for (std::size_t i = 1; i < first.size(); ++i) {
    if (first[i].pts != first[i - 1].pts) EXPECT_NE(first[i].digest, first[i - 1].digest);
  }
  int finishedAgain = 0;
  // The comparison is exact in both time and digest, so one differing sample or a shifted update
  // is enough to fail it.
  EXPECT_EQ(PlayThrough(VideoClips::Get().Counting(), finishedAgain), first);
}

TEST(VideoPlayer, EndStopsAndHoldsTheLastFrameThenPlayStartsOver) {
  Watched watched(VideoClips::Get().Counting());
  watched.player.Play();
  // The clip ends on the 61st update; the other nine check that the end is reported once and the
  // last frame stays.
  for (int i = 0; i < 70; ++i) watched.player.Update(Step);
  EXPECT_EQ(watched.started, 1);
  EXPECT_EQ(watched.finished, 1);
  EXPECT_FALSE(watched.player.IsPlaying());
  ASSERT_NE(watched.player.Frame(), nullptr);
  EXPECT_NEAR(watched.player.Frame()->pts, 0.9, 1e-6);
  const std::uint64_t serial = watched.player.FrameCounter();
  watched.player.Update(Step);
  EXPECT_EQ(watched.player.FrameCounter(), serial) << "nothing changes after the end";

  watched.player.Play();
  watched.player.Update(Step);
  EXPECT_TRUE(watched.player.IsPlaying());
  EXPECT_EQ(watched.started, 2);
  EXPECT_DOUBLE_EQ(watched.player.Frame()->pts, 0);
  // The counter goes on rising across a restart, so whoever compares it sees the first frame as
  // new.
  EXPECT_GT(watched.player.FrameCounter(), serial);
}

TEST(VideoPlayer, LoopsWithAnEndAtEachPass) {
  Watched watched(VideoClips::Get().Counting());
  watched.player.SetLooping(true);
  watched.player.Play();
  std::vector<double> times;
  for (int i = 0; i <= 150; ++i) {  // 2.5 s
    watched.player.Update(Step);
    // Frame() is used without a null check: in deterministic mode the first update has already
    // prepared the clip and put up a frame.
    if (times.empty() || times.back() != watched.player.Frame()->pts) times.push_back(watched.player.Frame()->pts);
  }
  // The updates cover 0 to 2.5 s, so the one-second clip ends at 1 s and at 2 s.
  EXPECT_EQ(watched.finished, 2);
  EXPECT_TRUE(watched.player.IsPlaying());
  EXPECT_NEAR(watched.player.Time(), 0.5, 1e-6);
  EXPECT_NEAR(watched.player.Frame()->pts, 0.5, 1e-6);
  // Three passes: 0.0 to 0.9, 0.0 to 0.9, 0.0 to 0.5.
  ASSERT_EQ(times.size(), 26u);
  EXPECT_NEAR(times[9], 0.9, 1e-6);
  EXPECT_DOUBLE_EQ(times[10], 0);
  EXPECT_DOUBLE_EQ(times[20], 0);

  // Switched off halfway through the third pass: 0.5 s, or 30 updates, remain, so 60 are enough to
  // reach the final end.
  watched.player.SetLooping(false);
  for (int i = 0; i < 60; ++i) watched.player.Update(Step);
  EXPECT_EQ(watched.finished, 3);
  EXPECT_FALSE(watched.player.IsPlaying());
}

TEST(VideoPlayer, PauseHoldsTheFrameAndStopGoesBackToTheStart) {
  Watched watched(VideoClips::Get().Counting());
  watched.player.Play();
  // 31 updates, because the one that starts playback adds no time; the other 30 make 0.5 s.
  for (int i = 0; i <= 30; ++i) watched.player.Update(Step);  // 0.5 s
  EXPECT_NEAR(watched.player.Frame()->pts, 0.5, 1e-6);

  watched.player.Pause();
  // Half a second of updates while paused must not count, or the resumed clip would be at its end.
  for (int i = 0; i < 30; ++i) watched.player.Update(Step);
  EXPECT_FALSE(watched.player.IsPlaying());
  EXPECT_NEAR(watched.player.Frame()->pts, 0.5, 1e-6);

  watched.player.Play();  // resumes where it was
  // Twelve steps are 0.2 s, which takes the clip from 0.5 to 0.7.
  for (int i = 0; i <= 12; ++i) watched.player.Update(Step);
  // Resuming after a pause is reported as a start as well.
  EXPECT_EQ(watched.started, 2);
  EXPECT_NEAR(watched.player.Frame()->pts, 0.7, 1e-6);

  watched.player.Stop();
  watched.player.Update(Step);
  EXPECT_FALSE(watched.player.IsPlaying());
  EXPECT_TRUE(watched.player.IsPrepared());
  EXPECT_DOUBLE_EQ(watched.player.Frame()->pts, 0);
  EXPECT_DOUBLE_EQ(watched.player.Time(), 0);

  watched.player.Play();
  // Two seconds of updates for a one-second clip, so a full pass from the start fits.
  for (int i = 0; i <= 120; ++i) watched.player.Update(Step);
  EXPECT_EQ(watched.finished, 1) << "a stopped video plays its whole length again";
  EXPECT_EQ(watched.prepared, 1);
}

TEST(VideoPlayer, RealTimeModeSkipsToTheDueFrame) {
  Watched watched(VideoClips::Get().Counting(), false);
  watched.player.Prepare();
  // Decoding runs at its own pace here, so the test polls, sleeping between tries. Update(0) picks
  // up the result without moving the clock, and an error ends the wait early.
  for (int i = 0; i < 500 && !watched.player.IsPrepared() && watched.errors.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    watched.player.Update(0);
  }
  ASSERT_TRUE(watched.player.IsPrepared());
  watched.player.Play();
  watched.player.Update(0);
  // Give the decoder time to fill its queue, then jump well ahead: frames in between are passed over.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::uint64_t before = watched.player.FrameCounter();
  watched.player.Update(0.35);
  EXPECT_GT(watched.player.FrameCounter(), before);
  // The frame due is 0.3, but a slow decoder may not have it yet, so the check only demands that
  // nothing from the future is shown.
  EXPECT_LE(watched.player.Frame()->pts, 0.35 + 1e-9);
  for (int i = 0; i < 500 && watched.finished == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    watched.player.Update(0.1);
  }
  EXPECT_EQ(watched.finished, 1);
  EXPECT_NEAR(watched.player.Frame()->pts, 0.9, 1e-6);
}

TEST(VideoPlayer, CallbacksMayDestroyOrReopenThePlayer) {
  Log log;
  SlotTable slots;
  Lifetime owner(slots);
  auto player = std::make_unique<VideoPlayer>(log);
  player->SetDeterministic(true);
  int started = 0;
  int secondListener = 0;
  // Destroys the player from inside its own Update, which must then leave the object alone and
  // drop the start that was still to come.
  player->OnPrepared().Add(owner.GetHandle(), [&] { player.reset(); });
  player->OnPrepared().Add(owner.GetHandle(), [&] { ++secondListener; });
  player->OnStarted().Add(owner.GetHandle(), [&] { ++started; });
  player->Open(VideoClips::Get().Red());
  player->Play();
  VideoPlayer* raw = player.get();
  raw->Update(Step);  // prepared, then started: the player is gone before the second
  EXPECT_EQ(player, nullptr);
  EXPECT_EQ(secondListener, 1) << "the listeners of one notification all hear it";
  EXPECT_EQ(started, 0);

  Watched watched(VideoClips::Get().Red());
  const auto reopen = watched.player.OnPrepared().Add(watched.owner.GetHandle(),
                                                      [&] { watched.player.Open(VideoClips::Get().Counting()); });
  watched.player.Play();
  watched.player.Update(Step);
  // The Play asked for before the reopening does not carry over to the new file.
  EXPECT_EQ(watched.started, 0) << "a notification of the file that was closed";
  // Without this, preparing the second clip would open it once more.
  watched.player.OnPrepared().Remove(reopen);
  watched.player.Play();
  watched.player.Update(Step);
  // One preparation for each opened clip.
  EXPECT_EQ(watched.prepared, 2);
  EXPECT_EQ(watched.started, 1);
  EXPECT_EQ(watched.player.Width(), 96);
}

TEST(VideoPlayer, AFailingCallbackIsLoggedAndPlaybackGoesOn) {
  Watched watched(VideoClips::Get().Counting());
  watched.player.OnStarted().Add(watched.owner.GetHandle(), [] { throw std::runtime_error("broken listener"); });
  std::vector<std::string> lines;
  watched.log.AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  watched.player.Play();
  for (int i = 0; i <= 12; ++i) watched.player.Update(Step);
  // Watched has switched the log off, yet listeners still get its lines.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken listener"), std::string::npos);
  EXPECT_TRUE(watched.player.IsPlaying());
  EXPECT_NEAR(watched.player.Frame()->pts, 0.2, 1e-6);
}

TEST(VideoPlayer, PlaysATallVideoFrameByFrame) {
  Watched watched(VideoClips::Get().Tall());
  watched.player.Play();
  watched.player.Update(0);
  ASSERT_TRUE(watched.player.IsPlaying());
  EXPECT_EQ(watched.player.Width(), 540);
  EXPECT_EQ(watched.player.Height(), 960);
  EXPECT_NEAR(watched.player.Duration(), 2.0, 0.01);
  int frames = 1;
  std::uint64_t serial = watched.player.FrameCounter();
  for (int i = 0; i < 100 && watched.finished == 0; ++i) {
    // One step is exactly one frame long, so no frame is passed over and the counter changes once
    // for each. The count begins at 1 for the frame put up by Update(0).
    watched.player.Update(1.0 / 30);
    if (watched.player.FrameCounter() != serial) ++frames;
    serial = watched.player.FrameCounter();
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(watched.finished, 1);
}

}  // namespace
}  // namespace engine
