#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "bake/bake_error.hpp"
#include "bake/content_bake.hpp"
#include "bake/file_io.hpp"
#include "bake/midi_length.hpp"
#include "bake/music_baker.hpp"
#include "bake/pcm_audio.hpp"
#include "bake/sound_baker.hpp"
#include "bake/sound_levels.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Decodes baked bytes the way the game does, into floats to measure.
PcmAudio Decode(const std::string& ogg) {
  std::string error;
  const auto clip = engine::AudioClip::DecodeOgg(std::as_bytes(std::span(ogg)), error);
  if (!clip) {
    ADD_FAILURE() << "the game cannot decode the sound: " << error;
    return {};
  }
  PcmAudio audio{.channels = clip->Channels(), .rate = clip->SampleRate(), .samples = {}};
  for (auto sample : clip->Samples()) audio.samples.push_back(static_cast<float>(sample) / 32768.0f);
  return audio;
}

// How far each frame strays from the straight line through the two before it, on the first channel, for
// the frames within `seconds` either side of the seam, where the end runs back into the start. A smooth
// wave strays little; a cut, where the music jumps, strays far.
std::vector<double> Roughness(const PcmAudio& audio, double seconds) {
  const auto frames = static_cast<std::ptrdiff_t>(audio.Frames());
  const auto span = static_cast<std::ptrdiff_t>(seconds * audio.rate);
  const auto at = [&](std::ptrdiff_t frame) {
    return static_cast<double>(audio.samples[static_cast<std::size_t>((frame + frames) % frames) * audio.channels]);
  };
  std::vector<double> roughness;
  for (std::ptrdiff_t frame = -span; frame < span; ++frame) {
    roughness.push_back(std::fabs(at(frame) - 2 * at(frame - 1) + at(frame - 2)));
  }
  return roughness;
}

class SoundBakeTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    _root = fs::temp_directory_path() / fmt::format("sound-{}-{}-{}", test->test_suite_name(), test->name(), getpid());
    fs::remove_all(_root);
    fs::create_directories(_root);
    fs::copy(SOUND_FIXTURE, Content(), fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(_root); }

  fs::path Content() const { return _root / "content"; }
  fs::path Write(const std::string& relative, const std::string& text) {
    fs::create_directories((Content() / relative).parent_path());
    std::ofstream(Content() / relative, std::ios::binary) << text;
    return Content() / relative;
  }
  std::string BakeError(const std::function<void()>& bake) {
    try {
      bake();
    } catch (const bake::BakeError& error) {
      return error.what();
    } catch (const BakeErrors& errors) {
      return fmt::format("{}", fmt::join(errors.Messages(), "\n"));
    }
    return "no error";
  }

  fs::path _root;
};

TEST_F(SoundBakeTest, TheStandardBakeMakesMusicAndSoundsAtTheAddressesTheGamePlays) {
  engine::Log log;
  log.SetEnabled(false);
  const auto report =
      ContentBake::Standard(log).Run({.content = Content(), .out = _root / "out", .jobs = 3, .stamp = {}});
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  const auto manifest = nlohmann::json::parse(ReadFile(_root / "out/manifest.json"))["assets"];
  std::vector<std::string> addresses;
  for (const auto& [address, entry] : manifest.items()) addresses.push_back(address);
  EXPECT_THAT(addresses, testing::ElementsAre("Audios/Fanfare", "Audios/Loop", "Audios/Tap"));
}

TEST_F(SoundBakeTest, ALoopIsExactlyItsBarsAndItsEndRunsIntoItsStart) {
  const auto bytes = MusicBaker().Bake(Content() / "Audios/Loop.abc");
  EXPECT_EQ(MusicBaker().Bake(Content() / "Audios/Loop.abc"), bytes) << "the same tune must give the same bytes";
  const auto audio = Decode(bytes);
  EXPECT_EQ(audio.channels, 2);
  EXPECT_EQ(audio.rate, 44100);
  // Two bars of four beats at 120 beats a minute.
  EXPECT_NEAR(static_cast<double>(audio.Frames()), 4.0 * 44100, 1);

  // The tune ends on an organ chord that sounds until the bar line: cut there and started again, it would
  // jump. Folded, the two frames at the seam are no rougher than nearly all the music around them.
  auto roughness = Roughness(audio, 0.05);
  const auto half = roughness.size() / 2;
  const double seam = std::max(roughness[half], roughness[half + 1]);
  std::ranges::sort(roughness);
  EXPECT_LE(seam, roughness[roughness.size() * 99 / 100]);
  EXPECT_LT(SeamStep(audio), 0.05);

  const auto levels = SoundLevels::Of(audio);
  EXPECT_NEAR(levels.rms, MusicBaker::kLoudness, 0.5);
  EXPECT_LT(levels.peak, MusicBaker::kCeiling + 0.5);
}

TEST_F(SoundBakeTest, APieceThatDoesNotLoopKeepsItsRingOutAndEndsInSilence) {
  const auto audio = Decode(MusicBaker().Bake(Content() / "Audios/Fanfare.abc"));
  // Its two bars last 4 s; the last note rings on past them, and the end has faded away.
  EXPECT_GT(audio.Seconds(), 4.2);
  EXPECT_LT(audio.Seconds(), 10);
  const auto tail = std::span(audio.samples).last(20);
  EXPECT_TRUE(std::ranges::all_of(tail, [](float sample) { return std::fabs(sample) < 0.002f; }));
  const auto levels = SoundLevels::Of(audio);
  EXPECT_LT(levels.peak, MusicBaker::kCeiling + 0.5);
  EXPECT_GT(levels.peak, -25);
}

TEST_F(SoundBakeTest, FaultsInATuneNameTheirLine) {
  const std::string header = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"short bar", header + "C D E F | G A B |\n", "Loop.abc:7: Track 0 Bar 1 has 3 time units"},
      {"pickup", header + "C | D E F G | A B c d |\n", "must end on a bar line"},
      {"two tunes", header + "C4 |\n" + header + "D4 |\n", "exactly one tune"},
      {"loop switch", "%%loop maybe\n" + header + "C4 |\n", "Loop.abc:1: %%loop must be yes or no"},
      {"silence", header + "z4 | z4 |\n", "plays no audible note"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = Write("Audios/Loop.abc", c.text);
    EXPECT_THAT(BakeError([&] { MusicBaker().Bake(path); }), HasSubstr(c.error));
  }
  EXPECT_THAT(BakeError([&] { MusicBaker(_root / "none.sf3").Bake(Content() / "Audios/Fanfare.abc"); }),
              HasSubstr("needs the General MIDI soundfont"));
}

TEST_F(SoundBakeTest, AnEffectIsRepeatableAtTheCommonLevelAndLeavesHeadroom) {
  const auto path = Content() / "Audios/Tap.sound.yaml";
  const auto bytes = SoundBaker::Bake(path);
  EXPECT_EQ(SoundBaker::Bake(path), bytes);
  const auto audio = Decode(bytes);
  EXPECT_EQ(audio.channels, 1);
  // The reverb rings on past the 0.12 s of the recipe, then the silent end is cut.
  EXPECT_GT(audio.Seconds(), 0.15);
  EXPECT_LT(audio.Seconds(), 1.5);
  const auto levels = SoundLevels::Of(audio);
  EXPECT_NEAR(levels.loudest, SoundBaker::kLoudness, 1);
  EXPECT_LT(levels.peak, SoundBaker::kCeiling + 0.5);

  // A tick far shorter than the ear's window has far more peak for its loudness than a tone: brought to
  // the common loudness it would clip, so its peak is held at the ceiling instead.
  const auto crack =
      Write("Audios/Crack.sound.yaml", "seconds: 0.2\nlayers:\n  - {wave: whitenoise, seconds: 0.004}\n");
  const auto loud = SoundLevels::Of(Decode(SoundBaker::Bake(crack)));
  EXPECT_LT(loud.peak, SoundBaker::kCeiling + 0.5);
  EXPECT_GT(loud.peak, SoundBaker::kCeiling - 3);

  // Layers whose start and length are sums that do not come out exact in binary still end with the effect.
  const auto bells = Write("Audios/Bells.sound.yaml",
                           "seconds: 0.66\nlayers:\n  - {wave: sine, pitch: 1047, start: 0.21, seconds: 0.45}\n"
                           "  - {wave: sine, pitch: 2093, start: 0.14, seconds: 0.52}\n");
  EXPECT_NEAR(Decode(SoundBaker::Bake(bells)).Seconds(), 0.66, 0.02);

  // `level` sets an effect below the others by as many decibels.
  const auto quiet = Write("Audios/Quiet.sound.yaml", ReadFile(path) + "level: -6\n");
  EXPECT_NEAR(SoundLevels::Of(Decode(SoundBaker::Bake(quiet))).loudest, SoundBaker::kLoudness - 6, 1);
}

TEST_F(SoundBakeTest, FaultsInARecipeNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"seconds: 0.1\nlayers:\n  - {wave: sine, pitch: 440, colour: red}\n",
       "Bad.sound.yaml:3: unknown field 'colour'"},
      {"seconds: 0.1\nlayers:\n  - wave: sine\n    pitch: 5\n", "Bad.sound.yaml:4: pitch must be from 20 to 20000"},
      {"seconds: 0.1\nlayers:\n  - {wave: hum, pitch: 100}\n", "Bad.sound.yaml:3: needs a 'wave'"},
      {"seconds: 0.1\nlayers:\n  - {wave: pinknoise, pitch: 100}\n", "Bad.sound.yaml:3: noise has no pitch"},
      {"seconds: 0.1\nlayers:\n  - {wave: sine}\n", "Bad.sound.yaml:3: a tone needs a 'pitch'"},
      {"seconds: 0.1\nlayers:\n  - {wave: sine, pitch: 300, sweep: linear}\n", "a sweep needs two pitches"},
      {"seconds: 0.1\nlayers:\n  - {wave: sine, pitch: 300, attack: 0.08, release: 0.08}\n",
       "attack and release together are longer than the layer"},
      {"seconds: 0.1\nlayers:\n  - {wave: sine, pitch: 300, start: 0.2}\n", "start must be from 0 to 0.1"},
      {"seconds: 0.1\nlayers: []\n", "Bad.sound.yaml:2: needs 'layers'"},
      {"layers:\n  - {wave: sine, pitch: 300}\n", "needs 'seconds'"},
      {"seconds: 0.1\nlevel: 3\nlayers:\n  - {wave: sine, pitch: 300}\n",
       "Bad.sound.yaml:2: level must be from -12 to 0"},
      {"seconds: [0.1\n", "Bad.sound.yaml:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto path = Write("Audios/Bad.sound.yaml", c.text);
    EXPECT_THAT(BakeError([&] { SoundBaker::Bake(path); }), AllOf(HasSubstr(c.error), HasSubstr(path.string())));
  }
}

// A format-1 MIDI file of one track: a division of 480 ticks a beat, the given events after the header.
std::string Midi(const std::string& events) {
  std::string track = events + std::string("\x00\xFF\x2F\x00", 4);
  std::string file("MThd\x00\x00\x00\x06\x00\x01\x00\x01\x01\xE0", 14);
  file += "MTrk";
  for (int shift : {24, 16, 8, 0}) file += static_cast<char>((track.size() >> shift) & 0xFF);
  return file + track;
}

TEST(MidiLength, FollowsTempoChangesAndFindsTheBarLine) {
  // 3/4; one bar at 120 beats a minute, then a tempo of 60 for two more bars of notes.
  const std::string events = std::string("\x00\xFF\x58\x04\x03\x02\x18\x08", 8) +
                             std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) +      // 500000 us a beat
                             std::string("\x8B\x20\xFF\x51\x03\x0F\x42\x40", 8) +  // at 1440: 1000000
                             std::string("\x00\x90\x3C\x40\x8B\x20\x3C\x00", 8) +  // a note, running status
                             std::string("\x8B\x20\x80\x3C\x00", 5);               // to 4320
  const auto length = MidiLength::Of(Midi(events), "tune.abc");
  EXPECT_EQ(length.bars, 3);
  EXPECT_TRUE(length.onBarLine);
  EXPECT_NEAR(length.barSeconds, 1.5 + 6, 1e-9);

  // Half a beat past the bar line is not on it.
  const auto late = MidiLength::Of(Midi(events + std::string("\x81\x70\x90\x3C\x00", 5)), "tune.abc");
  EXPECT_FALSE(late.onBarLine);
  EXPECT_THROW(MidiLength::Of("MThd\x00\x00", "tune.abc"), bake::BakeError);
  EXPECT_THROW(MidiLength::Of(Midi(events).substr(0, 40), "tune.abc"), bake::BakeError);
}

}  // namespace
}  // namespace bake
