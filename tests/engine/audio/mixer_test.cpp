/*
 * Tests the mixer without a device: gains are read back directly, and Update stands in for passing
 * time. Groups form a tree under the root, a snapshot names target volumes for some of them, and a
 * transition moves those volumes linearly in decibels.
 */
#include "engine/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

namespace {

struct MixerTest : testing::Test {
  MixerTest() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  Log log;
  std::vector<std::string> warnings;
  // Members are initialised in this order: the mixer needs the log, and the groups need the mixer.
  // It all happens before the constructor body adds the listener, so warnings raised here would
  // not be collected.
  Mixer mixer{log};
  MixerGroupId music = mixer.AddGroup("Music");
  MixerGroupId sounds = mixer.AddGroup("Sounds");
  MixerGroupId hits = mixer.AddGroup("Hits", sounds);
};

}  // namespace

TEST_F(MixerTest, GainIsTheProductOfTheChainAndAnyMuteSilencesBelowIt) {
  mixer.SetVolumeDb(mixer.Root(), -6);
  mixer.SetVolumeDb(sounds, -6);
  mixer.SetVolumeDb(hits, -8);
  // Decibels add where gains multiply: -6, -6 and -8 make -20, a gain of 0.1.
  EXPECT_NEAR(mixer.EffectiveGain(hits), Mixer::DecibelsToGain(-20), 1e-6);
  EXPECT_NEAR(mixer.EffectiveGain(music), Mixer::DecibelsToGain(-6), 1e-6);

  mixer.SetMute(sounds, true);
  EXPECT_EQ(mixer.EffectiveGain(hits), 0.0f);
  EXPECT_GT(mixer.EffectiveGain(music), 0.0f);
  mixer.SetMute(sounds, false);
  // Volumes are clamped at the bottom, and the lowest one counts as a gain of exactly 0, not
  // merely a small one.
  mixer.SetVolumeDb(music, -200);
  EXPECT_EQ(mixer.VolumeDb(music), Mixer::SilentDecibels);
  EXPECT_EQ(mixer.EffectiveGain(music), 0.0f);
}

TEST_F(MixerTest, FindsTheFirstGroupOfAName) {
  const auto second = mixer.AddGroup("Music", sounds);
  EXPECT_EQ(mixer.FindGroup("Music"), music);
  EXPECT_NE(second, music);
  EXPECT_EQ(mixer.FindGroup("Master"), mixer.Root());
  EXPECT_FALSE(mixer.FindGroup("Voices"));
  EXPECT_EQ(mixer.Parent(hits), sounds);
}

TEST_F(MixerTest, TransitionBlendsOverTimeAndStopsAtTheTarget) {
  MixerSnapshot battle("Battle");
  battle.Set("Music", -20).Set("Sounds", 4);
  mixer.TransitionTo(battle, 1.0f);
  EXPECT_EQ(mixer.CurrentSnapshot(), "Battle");
  EXPECT_EQ(mixer.VolumeDb(music), 0.0f);  // Nothing moves before time passes.
  mixer.Update(0.25f);
  // A quarter of the way from 0 to -20 is -5, and from 0 to 4 it is 1. Hits is not in the snapshot
  // and keeps its own volume.
  EXPECT_NEAR(mixer.VolumeDb(music), -5, 1e-4);
  EXPECT_NEAR(mixer.VolumeDb(sounds), 1, 1e-4);
  EXPECT_EQ(mixer.VolumeDb(hits), 0.0f);
  mixer.Update(0.5f);
  // Time now totals 1.25 s; the blend must end on the target and not run on to -25.
  mixer.Update(0.5f);
  EXPECT_FALSE(mixer.IsTransitioning());
  EXPECT_EQ(mixer.VolumeDb(music), -20.0f);
  EXPECT_EQ(mixer.VolumeDb(sounds), 4.0f);
}

TEST_F(MixerTest, ANewTransitionStartsFromWhereTheLastOneWas) {
  mixer.TransitionTo(MixerSnapshot("Quiet").Set("Music", -40), 1.0f);
  mixer.Update(0.5f);
  // The first blend had reached -20 at its midpoint, so this one runs from -20 to 0 and stands at
  // -10 after one of its two seconds.
  mixer.TransitionTo(MixerSnapshot("Loud").Set("Music", 0), 2.0f);
  mixer.Update(1.0f);
  EXPECT_NEAR(mixer.VolumeDb(music), -10, 1e-4);
  // Setting a volume by hand takes that group out of the blend.
  mixer.SetVolumeDb(music, -3);
  mixer.Update(1.0f);
  EXPECT_EQ(mixer.VolumeDb(music), -3.0f);
}

TEST_F(MixerTest, ImmediateTransitionsAndUnknownGroups) {
  // The unknown name costs a warning, but the rest of the snapshot still applies.
  mixer.TransitionTo(MixerSnapshot("Now").Set("Music", -12).Set("Voices", -3), 0.0f);
  EXPECT_EQ(mixer.VolumeDb(music), -12.0f);
  EXPECT_FALSE(mixer.IsTransitioning());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Voices"), std::string::npos);

  // A duration that is not a number acts like zero, while a volume that is not a number is ignored
  // and the old one stays.
  mixer.TransitionTo(MixerSnapshot("Odd").Set("Music", -6), std::nanf(""));
  EXPECT_EQ(mixer.VolumeDb(music), -6.0f);
  mixer.SetVolumeDb(music, std::nanf(""));
  EXPECT_EQ(mixer.VolumeDb(music), -6.0f);
  mixer.SetVolumeDb(music, -12);

  // The capture keeps the volumes of this moment, so the change on the next line does not reach
  // it.
  const auto captured = mixer.Capture("Saved");
  mixer.SetVolumeDb(music, 0);
  mixer.TransitionTo(captured, 0.0f);
  EXPECT_EQ(mixer.VolumeDb(music), -12.0f);
}

}  // namespace engine
