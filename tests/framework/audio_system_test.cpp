#include "framework/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/mixer.hpp"
#include "systems_fixture.hpp"

namespace stelvane {
namespace {

/// A clip of one second of a steady level, long enough to keep its source busy through a test.
std::shared_ptr<const engine::AudioClip> Clip() {
  // Long enough to go on playing however slowly a loaded machine runs the test.
  return engine::AudioClip::FromSamples(std::vector<std::int16_t>(48000 * 30, 1000), 1, 48000);
}

class AudioSystemTest : public SystemsFixture {
 protected:
  AudioSystemTest() {
    for (const char* group : {"BGM", "BattleSound", "UISound"}) mixer.AddGroup(group);
    // Any bytes decode to a one-second clip here; the game's own decoder reads Ogg Vorbis.
    catalogue->RegisterDecoder<engine::AudioClip>([](const engine::AssetBytes&, std::string&) { return Clip(); });
    for (const char* name : {"Audios/Kill", "Audios/Click", "Audios/Theme", "Audios/Hit.ogg"}) AddAsset(name, "x");
    audio.BindInstance(device.get());
    audio.Bind<AudioSystem>().WithHooks().WithArguments(&mixer, engine::MixerSnapshot("Default"),
                                                        engine::MixerSnapshot("Gameplay"));
  }
  void SetUp() override { ASSERT_FALSE(device->IsSilent()) << "no loopback output"; }

  AudioSystem& Audio() {
    if (!_started) {
      audio.Start();
      _started = true;
    }
    return *audio.Resolve<AudioSystem>();
  }
  int Playing(const char* group) {
    const auto& sources = Audio().FindGroup(group)->AudioSources;
    return static_cast<int>(
        std::count_if(sources.begin(), sources.end(), [](const auto& s) { return s->IsPlaying(); }));
  }
  bool AllMuted(const char* group, bool muted) {
    const auto& sources = Audio().FindGroup(group)->AudioSources;
    return std::all_of(sources.begin(), sources.end(), [muted](const auto& s) { return s->IsMuted() == muted; });
  }

  std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::Loopback(log, 48000, 2, 32);
  engine::Mixer& mixer = device->GetMixer();
  // Its own container, so the sources it makes go before the device they play on.
  engine::Container audio{log, &container};

 private:
  bool _started = false;
};

TEST_F(AudioSystemTest, BuildsEachGroupsPoolOnItsMixerGroupMutedAsSaved) {
  Save().SaveInt("audio_music_mute", 1);
  Save().SaveInt("audio_sounds_mute", 2);  // only exactly 1 mutes
  struct Case {
    const char* group;
    std::size_t size;
    bool muted;
  };
  for (const Case& c : {Case{"BGM", 1, true}, Case{"BattleSound", 10, false}, Case{"UISound", 2, false}}) {
    SCOPED_TRACE(c.group);
    const AudioGroup* group = Audio().FindGroup(c.group);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->AudioSources.size(), c.size);
    EXPECT_TRUE(AllMuted(c.group, c.muted));
    for (const auto& source : group->AudioSources) EXPECT_EQ(source->Group(), *mixer.FindGroup(c.group));
  }
}

TEST_F(AudioSystemTest, ABusyGroupDropsTheRequestSilentlyAndBadRequestsAreLogged) {
  EXPECT_NE(Audio().PlayOneShot("UISound", Clip(), 1.0f), nullptr);
  EXPECT_NE(Audio().PlayOneShot("UISound", Clip(), 1.0f), nullptr);
  EXPECT_EQ(Audio().PlayOneShot("UISound", Clip(), 1.0f), nullptr);
  EXPECT_EQ(ErrorCount(), 0u);
  EXPECT_EQ(Audio().Play("BGM", nullptr, 1, 1, true), nullptr);
  EXPECT_EQ(Audio().Play("Choir", Clip(), 1, 1, true), nullptr);
  EXPECT_EQ(Audio().PlayOneShot("Choir", Clip(), 1), nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - AudioManager.Play: AudioClip provided is null for group 'BGM'."));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - AudioManager.Play: Audio group 'Choir' not found!"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - AudioManager.PlayOneShot: Audio group 'Choir' not found!"));
}

TEST_F(AudioSystemTest, SoundsByNameLoadAndPlayOnTheirGroups) {
  Audio().PlaySound("Hit", true);
  Audio().PlaySound("Kill", false);
  Audio().PlayUISound("Click");
  Audio().PlayMusic("Theme");
  Settle();
  EXPECT_EQ(Playing("BattleSound"), 2);
  EXPECT_EQ(Playing("UISound"), 1);
  EXPECT_EQ(Playing("BGM"), 1);
  EXPECT_TRUE(Audio().FindGroup("BGM")->AudioSources[0]->Loop());

  // Music that cannot be found stops the old music, and says so twice: the load, then the empty clip.
  Audio().PlayMusic("Silence");
  EXPECT_EQ(Playing("BGM"), 0);
  Settle();
  EXPECT_EQ(Playing("BGM"), 0);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ZR] - AudioManager.Play: AudioClip provided is null for group 'BGM'."));
  EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(AudioSystemTest, EachChannelTakesOneSoundPerTenthOfASecondOfGameTime) {
  // Game time stands still while the clips load, however many frames that takes.
  frameClock.SetTimeScale(0);
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::MinionKillChannel);  // the first one always plays
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::MinionKillChannel);
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::QuorathHitChannel);  // another channel is not blocked
  Settle();
  EXPECT_EQ(Playing("BattleSound"), 2);

  for (int i = 0; i < 30; ++i) Frame();  // no second sound however long it waits
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::MinionKillChannel);
  Settle();
  EXPECT_EQ(Playing("BattleSound"), 2);

  frameClock.SetTimeScale(1);
  Frame(0.05);
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::MinionKillChannel);  // too soon: dropped
  Frame(0.1);
  Audio().PlaySoundWithDebounce("Kill", AudioSystem::MinionKillChannel);
  Settle();
  EXPECT_EQ(Playing("BattleSound"), 3);
}

TEST_F(AudioSystemTest, MutingSoundsCoversTheInterfaceButNotTheMusicAndIsSaved) {
  Audio().MuteSounds(true);
  EXPECT_TRUE(AllMuted("BattleSound", true));
  EXPECT_TRUE(AllMuted("UISound", true));
  EXPECT_TRUE(AllMuted("BGM", false));
  EXPECT_TRUE(Audio().IsSoundsMuted());
  EXPECT_FALSE(Audio().IsMusicMuted());
  Audio().MuteMusic(true);
  Audio().MuteSounds(false);
  EXPECT_TRUE(AllMuted("BGM", true));
  EXPECT_TRUE(AllMuted("UISound", false));
  EXPECT_EQ(Save().LoadInt("audio_music_mute"), 1);
  EXPECT_EQ(Save().LoadInt("audio_sounds_mute"), 0);
}

TEST_F(AudioSystemTest, SwitchesTheMixerBetweenItsTwoSnapshots) {
  Audio().SwitchToGameplay();
  EXPECT_EQ(mixer.CurrentSnapshot(), "Gameplay");
  Audio().SwitchToDefault();
  EXPECT_EQ(mixer.CurrentSnapshot(), "Default");
}

}  // namespace
}  // namespace stelvane
