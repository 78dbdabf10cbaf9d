/*
 * Follows single sources through play, loop, pause, pitch, mute, one-shots and moves, comparing
 * what they report with the level in the loopback output. Clip lengths are chosen against the
 * rendered time, and Level renders too (0.1 s unless told otherwise), so an added measurement can
 * carry a sound past its end.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "loopback_fixture.hpp"

namespace engine {

using SourceTest = test::LoopbackTest;

TEST_F(SourceTest, PlaysOnceOrLoopsAndStops) {
  AudioSource source(*device);
  source.SetClip(Tone(1000, 0.5, 0.2));
  source.Play();
  test::Run(*device, 0.1);
  EXPECT_TRUE(source.IsPlaying());
  // Brings the total to 0.25 s, past the end of the 0.2 s clip.
  test::Run(*device, 0.15);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Level(1000), 1e-4);

  source.SetLoop(true);
  source.Play();
  // Two and a half clip lengths, so the clip has wrapped around more than once.
  test::Run(*device, 0.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(Level(1000), 0.5, 0.02);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  test::Run(*device, 0.02);
  EXPECT_LT(Level(1000), 1e-4);
}

TEST_F(SourceTest, PauseHoldsThePlaceAndResumeGoesOn) {
  AudioSource source(*device);
  source.SetClip(Tone(1000, 0.5, 0.3));
  source.Play();
  test::Run(*device, 0.2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  test::Run(*device, 0.02);
  // Half a second is longer than the 0.1 s left of the clip; had the position moved on, Resume
  // would have nothing to play.
  EXPECT_LT(Level(1000, 0.5), 1e-4);
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  test::Run(*device, 0.02);
  EXPECT_GT(Level(1000, 0.05), 0.4);  // The last 0.1 s of the clip is still to come.
  test::Run(*device, 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceTest, VolumePitchAndMuteShapeWhatIsHeard) {
  AudioSource source(*device);
  source.SetClip(Tone(1000, 0.5, 1));
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  test::Run(*device, 0.05);
  EXPECT_NEAR(Level(1000), 0.25, 0.01);

  // Double speed turns the 1000 Hz tone into 2000 Hz at an unchanged level, so the checks move to
  // that frequency.
  source.SetPitch(2.0f);
  test::Run(*device, 0.05);
  EXPECT_NEAR(Level(2000), 0.25, 0.01);
  EXPECT_LT(Level(1000), 0.005);

  source.SetMute(true);
  test::Run(*device, 0.05);
  EXPECT_LT(Level(2000), 1e-4);
  EXPECT_TRUE(source.IsPlaying());  // Muted sounds go on, unheard.
  source.SetMute(false);
  test::Run(*device, 0.05);
  EXPECT_NEAR(Level(2000), 0.25, 0.01);
}

TEST_F(SourceTest, OneShotsOverlapTheClipAndEachOtherAndCountAsPlaying) {
  AudioSource source(*device);
  source.SetVolume(0.5f);
  source.PlayOneShot(Tone(1000, 0.4, 0.3));
  source.PlayOneShot(Tone(2000, 0.4, 0.3), 0.5f);
  source.SetClip(Tone(3000, 0.4, 0.6));
  source.Play();  // Starting the clip leaves the one-shots alone.
  test::Run(*device, 0.05);
  EXPECT_TRUE(source.IsPlaying());
  // Source and shot volumes multiply: 0.4 x 0.5 is 0.2, and the second shot's own 0.5 makes 0.1.
  // The 2000 Hz level is taken from 0.15 to 0.25 s, still inside the 0.3 s shots.
  EXPECT_NEAR(Level(1000), 0.2, 0.01);
  EXPECT_NEAR(Level(2000), 0.1, 0.01);
  EXPECT_NEAR(Level(3000), 0.2, 0.01);
  EXPECT_EQ(source.Clip()->Frames(), 28800u) << "a one-shot does not replace the clip";

  source.SetMute(true);
  test::Run(*device, 0.05);
  EXPECT_LT(Level(1000), 1e-4);
  source.SetMute(false);
  source.Stop();  // Stops the one-shots too.
  test::Run(*device, 0.02);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Level(1000) + Level(2000), 1e-4);
}

TEST_F(SourceTest, ADestroyedOrMovedSourceLeavesNothingBehind) {
  auto clip = Tone(1000, 0.5, 1);
  {
    AudioSource first(*device);
    first.SetClip(clip);
    first.SetLoop(true);
    first.Play();
    // The move hands over the playing voice. The clip loops, so after this block only the
    // destruction of the new owner can have ended the sound.
    AudioSource moved = std::move(first);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(moved.IsPlaying());
    test::Run(*device, 0.05);
    EXPECT_NEAR(Level(1000), 0.5, 0.02);
  }
  clip.reset();  // The device gives up the clip's samples once nothing plays it.
  test::Run(*device, 0.05);
  EXPECT_LT(Level(1000), 1e-4);
}

}  // namespace engine
