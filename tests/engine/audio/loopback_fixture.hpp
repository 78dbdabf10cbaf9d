#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "test_sound.hpp"

namespace engine::test {

/// A loopback device with stereo output at 48 kHz and a mixer of Master > Music, Sounds.
struct LoopbackTest : testing::Test {
  static constexpr int Rate = 48000;

  LoopbackTest() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void SetUp() override { ASSERT_FALSE(device->IsSilent()) << "no loopback output"; }

  /// A sine tone encoded and decoded as the game's sounds are.
  std::shared_ptr<const AudioClip> Tone(double frequency, double amplitude, double seconds, int channels = 1) {
    std::string error;
    auto clip = AudioClip::DecodeOgg(
        EncodeOgg(test::Tone(frequency, amplitude, seconds, Rate, channels), channels, Rate), error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }

  /// The amplitude of `frequency` in both speakers over the next `seconds` (checks they agree).
  double Level(double frequency, double seconds = 0.1) {
    const auto out = test::Run(*device, seconds);
    const double left = ToneAmplitude(out, 2, frequency, Rate, 0);
    const double right = ToneAmplitude(out, 2, frequency, Rate, 1);
    EXPECT_NEAR(left, right, 1e-3);
    return left;
  }

  Log log;
  std::vector<std::string> warnings;
  std::unique_ptr<AudioDevice> device = AudioDevice::Loopback(log, Rate, 2, 8);
  Mixer& mixer = device->GetMixer();
  MixerGroupId music = mixer.AddGroup("Music");
  MixerGroupId sounds = mixer.AddGroup("Sounds");
};

}  // namespace engine::test
