#include "engine/video/video_decoder.hpp"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <chrono>
#include <cstdio>

#include "engine/video/video_fixture.hpp"

namespace engine {
namespace {

using testing::VideoClips;

TEST(VideoDecoder, DecodesATallVideoInAboutAMillisecondAFrame) {
  VideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(VideoClips::Get().Tall())) << decoder.Error();
  AVFrame* frame = av_frame_alloc();
  double seconds = 0;
  double length = 0;
  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 3; ++pass) {
    while (decoder.Next(frame, seconds, length) == VideoDecoder::Result::Frame) ++frames;
    ASSERT_TRUE(decoder.Rewind()) << decoder.Error();
  }
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  av_frame_free(&frame);
  EXPECT_EQ(frames, 180);
  std::printf("540x960: %.2f ms a frame\n", milliseconds / frames);
  // Far above the usual cost, so a busy machine passes, yet low enough to catch decoding gone wrong.
  EXPECT_LT(milliseconds / frames, 15.0);
}

}  // namespace
}  // namespace engine
