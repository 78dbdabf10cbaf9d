/*
 * Plays generated tones through a loopback device and measures the rendered samples, so routing,
 * mixing, limiting, voice sharing and pausing are checked by what would be heard. Time passes only
 * when test::Run or the fixture's Level renders, and both move the sounds and fades on, so the
 * order and length of these calls decide what a later check sees. One test uses a device without
 * an output instead, where the calls must still work.
 */
#include "engine/audio/audio_device.hpp"

#include <gtest/gtest.h>

#include <iomanip>

#include "loopback_fixture.hpp"

namespace engine {

using DeviceTest = test::LoopbackTest;

TEST_F(DeviceTest, AClipsToneReachesBothSpeakersAtItsOwnLevel) {
  for (int channels : {1, 2}) {
    AudioSource source(*device);
    source.SetClip(Tone(1000, 0.5, 1, channels));
    source.Play();
    test::Run(*device, 0.05);  // Past the onset.
    EXPECT_NEAR(test::Decibels(Level(1000)), test::Decibels(0.5), 0.3) << channels << " channels";
    EXPECT_LT(Level(3000), 0.005) << "other frequencies stay out";
  }
}

TEST_F(DeviceTest, GroupVolumesInDecibelsAndMutesChangeTheMeasuredLevel) {
  AudioSource source(*device);
  source.SetClip(Tone(1000, 0.5, 2));
  source.SetGroup(music);
  source.SetLoop(true);
  source.Play();
  test::Run(*device, 0.05);
  // Measured with the groups still at 0 dB; the cases below are ratios to this level, so the
  // encoder's small loss cancels out.
  const double full = Level(1000);

  struct Case {
    float master, music;
    bool muteMusic, muteSounds;
    double expectedDb;  // Relative to the full level; below -80 means silence.
  };
  // Decibels along the chain add up: -6 on the master and -6 on the music give -12, about a
  // quarter of the level. The +6 case lifts the 0.5 tone to about 0.998, just under full scale.
  const Case cases[] = {
      {0, -12, false, false, -12}, {-6, -6, false, false, -12}, {0, 6, false, false, 6},
      {0, 0, true, false, -100},   {0, 0, false, true, 0},      {-80, 0, false, false, -100},
  };
  for (const auto& c : cases) {
    mixer.SetVolumeDb(mixer.Root(), c.master);
    mixer.SetVolumeDb(music, c.music);
    mixer.SetMute(music, c.muteMusic);
    mixer.SetMute(sounds, c.muteSounds);
    test::Run(*device, 0.05);  // Gain changes are smoothed over a few milliseconds.
    const double level = Level(1000);
    if (c.expectedDb < -80) {
      EXPECT_LT(level, 1e-4) << c.master << " " << c.music;
    } else {
      EXPECT_NEAR(test::Decibels(level / full), c.expectedDb, 0.2) << c.master << " " << c.music;
    }
  }
  // Moving a playing source to another group reroutes it at once.
  mixer.SetVolumeDb(mixer.Root(), 0);
  // The last case left the music at 0 dB and both groups unmuted, so only the master had to be
  // restored. Muting the sounds now makes the move to that group audible as silence.
  mixer.SetMute(sounds, true);
  test::Run(*device, 0.05);
  ASSERT_GT(Level(1000), 0.4);
  source.SetGroup(sounds);
  test::Run(*device, 0.05);
  EXPECT_LT(Level(1000), 1e-4);
}

TEST_F(DeviceTest, ASnapshotTransitionFadesTheOutputToItsTarget) {
  AudioSource source(*device);
  source.SetClip(Tone(1000, 0.5, 1));
  source.SetGroup(music);
  source.SetLoop(true);
  source.Play();
  test::Run(*device, 0.05);
  const double full = Level(1000, 0.05);

  mixer.TransitionTo(MixerSnapshot("Battle").Set("Music", -20), 1.0f);
  // The measurement after this run covers about 0.45 to 0.47 s of the fade, where the volume is
  // near -9.2 dB; the tolerance of 1 dB takes that in. The next run brings the total past the full
  // second.
  test::Run(*device, 0.45);
  EXPECT_NEAR(test::Decibels(Level(1000, 0.02) / full), -10, 1.0);  // Half way, in decibels.
  test::Run(*device, 0.6);
  EXPECT_FALSE(mixer.IsTransitioning());
  EXPECT_NEAR(test::Decibels(Level(1000) / full), -20, 0.2);
}

TEST_F(DeviceTest, TheLimiterKeepsManyLoudSoundsUnderFullScaleWithoutClipping) {
  const auto loud = Tone(200, 0.9, 1);
  AudioSource source(*device);
  source.SetGroup(sounds);
  // The tones start together, so their peaks add up: eight of them at 0.9 would reach 7.2 without
  // the limiter.
  for (int i = 0; i < device->VoiceCount(); ++i) source.PlayOneShot(loud);
  const auto out = test::Run(*device, 0.5);
  EXPECT_LE(test::Peak(out), 1.0 + 1e-6) << std::setprecision(10) << test::Peak(out);  // Float rounding only.
  // A full-scale sine has a root mean square of about 0.707 and a peak 1.41 times that. The lower
  // bound of 0.5 rules out a limiter that turns the sound down far too much.
  const double rms = test::Rms(out, 2);
  EXPECT_GT(rms, 0.5);
  // A clipped sine turns square (peak over root mean square near 1); a limited one keeps its shape.
  EXPECT_GT(test::Peak(out) / rms, 1.3);
}

TEST_F(DeviceTest, ACrowdedDeviceGivesTheOldestOneShotsVoiceAway) {
  AudioSource musicSource(*device);
  musicSource.SetClip(Tone(500, 0.3, 1));
  musicSource.SetLoop(true);
  musicSource.Play();
  std::vector<AudioSource> shots;
  // With 8 voices, 11 shots compete for the 7 that the music leaves, so shots 0 to 3 lose theirs
  // and 4 to 10 play on. The short run after each start gives the shots different ages, and 0.11 s
  // in total is too short for a 1 s tone to end by itself.
  for (int i = 0; i < device->VoiceCount() + 3; ++i) {
    // The vector moves its sources when it grows, so this also relies on a moved source keeping
    // its voice.
    shots.emplace_back(*device).PlayOneShot(Tone(1000, 0.1, 1));
    test::Run(*device, 0.01);
  }
  EXPECT_TRUE(musicSource.IsPlaying());
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // One voice plays the music; the first four one-shots lost theirs to the last ones.
    EXPECT_EQ(shots[i].IsPlaying(), i >= 4) << i;
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DeviceTest, WhenEveryVoiceHoldsMusicFurtherSoundsAreDroppedWithOneWarning) {
  std::vector<AudioSource> loops;
  const auto clip = Tone(500, 0.1, 1);
  for (int i = 0; i < device->VoiceCount(); ++i) {
    loops.emplace_back(*device).SetClip(clip);
    loops.back().SetLoop(true);
    loops.back().Play();
  }
  AudioSource extra(*device);
  // Looping clips do not give way to one-shots, so both calls are refused, yet the log gets a
  // single warning.
  extra.PlayOneShot(clip);
  extra.PlayOneShot(clip);
  EXPECT_FALSE(extra.IsPlaying());
  EXPECT_EQ(warnings.size(), 1u);
  for (const auto& loop : loops) EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(DeviceTest, TwoDevicesInOneProcessKeepTheirOwnSounds) {
  auto other = AudioDevice::Loopback(log, Rate, 2, 4);
  AudioSource here(*device);
  AudioSource there(*other);
  here.SetClip(Tone(1000, 0.5, 1));
  there.SetClip(Tone(2000, 0.25, 1));
  here.Play();
  there.Play();
  // Halves the other device's 0.25 tone to about 0.125. The 0.5 measured on this device shows that
  // the two mixers share no volume.
  other->GetMixer().SetVolumeDb(other->GetMixer().Root(), -6);
  test::Run(*other, 0.05);
  test::Run(*device, 0.05);
  const auto otherOut = test::Run(*other, 0.1);
  EXPECT_NEAR(Level(1000), 0.5, 0.02);
  EXPECT_LT(Level(2000), 1e-3);
  EXPECT_NEAR(test::ToneAmplitude(otherOut, 2, 2000, Rate), 0.125, 0.01);
  EXPECT_LT(test::ToneAmplitude(otherOut, 2, 1000, Rate), 1e-3);
}

TEST(SilentDevice, WithoutASoundDeviceEveryCallWorksAndNothingIsHeard) {
  Log log;
  log.SetEnabled(false);
  std::vector<std::string> lines;
  log.AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // A name that matches no output makes the device fall back to silence, with one line in the log.
  AudioDevice device(log, {.deviceName = "no such output"});
  EXPECT_TRUE(device.IsSilent());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("silent"), std::string::npos);

  const auto clip = AudioClip::FromSamples(std::vector<std::int16_t>(4800, 1000), 1, 48000);
  AudioSource source(device);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(clip, 0.5f);
  source.SetVolume(0.5f);
  source.SetMute(true);
  source.Pause();
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
  device.GetMixer().TransitionTo(MixerSnapshot("Any").Set("Master", -10), 0.5f);
  device.SetPaused(true);
  device.SetPaused(false);
  // Longer than the 0.5 s transition, so the master must have arrived at -10 dB.
  device.Update(1.0f);
  EXPECT_EQ(device.GetMixer().VolumeDb(device.GetMixer().Root()), -10.0f);  // The mixer still runs.
  // Filled with ones beforehand, so a peak of 0 proves that Render wrote silence and did not just
  // leave the buffer alone.
  std::vector<float> out(64, 1.0f);
  device.Render(out);
  EXPECT_EQ(test::Peak(out), 0.0);
  source.Stop();
  EXPECT_EQ(lines.size(), 1u) << "reported once";
}

TEST_F(DeviceTest, PausingTheDeviceHoldsEverySoundUntilItResumes) {
  AudioSource music(*device);
  music.SetClip(Tone(1000, 0.2, 0.3));
  music.Play();
  AudioSource paused(*device);
  paused.SetClip(Tone(2000, 0.2, 1));
  paused.Play();
  test::Run(*device, 0.2);
  paused.Pause();

  // The music has 0.1 s of its 0.3 s left here. The 0.5 s run below would finish it if its
  // position still advanced.
  device->SetPaused(true);
  AudioSource later(*device);
  later.PlayOneShot(Tone(3000, 0.2, 0.2));
  paused.Resume();  // Waits for the device too.
  const auto held = test::Run(*device, 0.5);
  // 960 samples are 480 stereo frames, or 10 ms at 48 kHz; the fade-out has to fit in them.
  EXPECT_LT(test::Peak({held.begin() + 960, held.end()}), 1e-4);  // After a few milliseconds' fade.
  EXPECT_TRUE(music.IsPlaying()) << "held, not stopped";
  EXPECT_TRUE(later.IsPlaying());

  device->SetPaused(false);
  test::Run(*device, 0.02);
  const auto out = test::Run(*device, 0.05);
  // All three sound at full level: the one held, the one resumed during the hold and the one
  // started during it.
  for (double frequency : {1000.0, 2000.0, 3000.0}) {
    EXPECT_NEAR(test::ToneAmplitude(out, 2, frequency, Rate), 0.2, 0.01) << frequency;
  }
  // Brings the music to 0.37 s of playing time, past its end at 0.3 s.
  test::Run(*device, 0.1);
  EXPECT_FALSE(music.IsPlaying());
}

}  // namespace engine
