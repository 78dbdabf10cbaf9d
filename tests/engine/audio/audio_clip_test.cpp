/*
 * Checks that decoding turns Ogg Vorbis bytes into 16-bit samples of the right shape and level,
 * and that unusable input yields null with a reason. The good input is made on the spot by the
 * encoder in test_sound, so no sound files are needed.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "test_sound.hpp"

namespace engine {

TEST(AudioClip, DecodesMonoAndStereoWithTheirLengthAndLevel) {
  for (int channels : {1, 2}) {
    const auto bytes = test::EncodeOgg(test::Tone(1000, 0.5, 0.75, 44100, channels), channels, 44100);
    std::string error;
    const auto clip = AudioClip::DecodeOgg(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), channels);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // Frames count once per moment, not per channel: 0.75 s at 44100 Hz is 33075 for mono and
    // stereo alike.
    EXPECT_EQ(clip->Frames(), 33075u);
    std::vector<float> decoded;
    for (std::int16_t sample : clip->Samples()) decoded.push_back(sample / 32768.0f);
    for (int c = 0; c < channels; ++c) {
      EXPECT_NEAR(test::ToneAmplitude(decoded, channels, 1000, 44100, c), 0.5, 0.01) << channels;
    }
  }
}

TEST(AudioClip, ReportsBytesThatAreNotAPlayableStream) {
  const auto good = test::EncodeOgg(test::Tone(440, 0.5, 0.2, 22050), 1, 22050);
  const auto sixChannels = test::EncodeOgg(test::Tone(440, 0.5, 0.2, 22050, 6), 6, 22050);
  std::vector<std::byte> garbage(4096, std::byte{0x5a});
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
  };
  // The 40 bytes of the cut stream end inside its first Ogg page, before the decoder has a
  // complete identification header.
  const Case cases[] = {
      {"empty", {}},
      {"garbage", garbage},
      {"cut inside the headers", {good.begin(), good.begin() + 40}},
      {"six channels", sixChannels},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::DecodeOgg(c.bytes, error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }

  Log log;
  // Disabling the log does not silence its listeners; the line count below depends on that.
  log.SetEnabled(false);
  std::vector<std::string> lines;
  log.AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(AudioClip::DecodeOgg(garbage, "Audios/hit.ogg", log), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Audios/hit.ogg"), std::string::npos);
}

// Three samples leave half a stereo frame over. A rate of 0 and an empty sample list are refused
// as well.
TEST(AudioClip, MadeFromSamplesOnlyWithWholeFrames) {
  EXPECT_TRUE(AudioClip::FromSamples({1, 2, 3, 4}, 2, 8000));
  EXPECT_FALSE(AudioClip::FromSamples({1, 2, 3}, 2, 8000));
  EXPECT_FALSE(AudioClip::FromSamples({1, 2}, 3, 8000));
  EXPECT_FALSE(AudioClip::FromSamples({1, 2}, 1, 0));
  EXPECT_FALSE(AudioClip::FromSamples({}, 1, 8000));
}

}  // namespace engine
