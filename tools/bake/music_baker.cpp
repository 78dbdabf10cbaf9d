#include "bake/music_baker.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/file_io.hpp"
#include "bake/midi_length.hpp"
#include "bake/pcm_audio.hpp"
#include "bake/run_program.hpp"
#include "bake/scratch_folder.hpp"
#include "bake/sound_levels.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr double kQuality = 5;
// A tune that does not loop is cut where its ring-out has fallen this far below its peak, and fades over the
// last stretch so the cut itself is silent.
constexpr double kRingOutFloor = -60;
constexpr double kEndFade = 0.05;

struct TuneOptions {
  bool loop = true;
};

TuneOptions ReadOptions(const std::string& text, const fs::path& path) {
  TuneOptions options;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  int tunes = 0;
  static const std::regex loop(R"(^%%loop\s+(\S+)\s*$)");
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("X:")) ++tunes;
    std::smatch match;
    if (std::regex_match(line, match, loop)) {
      if (match[1] != "yes" && match[1] != "no") throw BakeError(path, number, "%%loop must be yes or no");
      options.loop = match[1] == "yes";
    }
  }
  if (tunes != 1) throw BakeError(path, 0, fmt::format("must hold exactly one tune (X: field), not {}", tunes));
  return options;
}

// abc2midi reports faults on standard output and exits with 0 all the same. Each fault stops the bake, the
// warnings too: a bar of the wrong length or voices of different lengths break the bar lines a loop needs.
void CheckMessages(const std::string& output, const fs::path& path) {
  static const std::regex fault(R"(^(Error|Warning) in line-char (\d+)-(\d+) : (.*)$)");
  std::vector<std::string> errors;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (std::regex_match(line, match, fault)) {
      errors.emplace_back(BakeError(path, std::stoi(match[2]), match[4].str()).what());
    }
  }
  if (!errors.empty()) throw BakeErrors(errors);
}

// Wraps everything past `frames` onto the start, as many times as it reaches.
PcmAudio FoldIntoLoop(const PcmAudio& render, std::size_t frames) {
  PcmAudio loop{.channels = render.channels, .rate = render.rate, .samples = {}};
  const auto channels = static_cast<std::size_t>(render.channels);
  loop.samples.assign(frames * channels, 0.0f);
  for (std::size_t i = 0; i < render.samples.size(); ++i) {
    loop.samples[i % loop.samples.size()] += render.samples[i];
  }
  return loop;
}

}  // namespace

std::string MusicBaker::Bake(const fs::path& path) const {
  const auto options = ReadOptions(ReadFile(path), path);
  if (!fs::is_regular_file(_soundfont)) {
    throw BakeError(path, 0, "needs the General MIDI soundfont " + _soundfont.string() + ", which is not installed");
  }
  ScratchFolder scratch;
  const auto midi = scratch.Path() / "tune.mid";
  const auto wave = scratch.Path() / "tune.wav";
  CheckMessages(RunProgram({"abc2midi", path.string(), "-o", midi.string()}, path), path);
  if (!fs::exists(midi)) throw BakeError(path, 0, "abc2midi wrote no MIDI file");
  const auto length = MidiLength::Of(ReadFile(midi), path);
  if (options.loop && !length.onBarLine) {
    throw BakeError(
        path, 0,
        fmt::format("loops, so it must end on a bar line; it ends {:.3f} s in, between bar lines", length.seconds));
  }

  // Floats, so that no chord clips before the level is set; -q keeps the banner out of the errors.
  RunProgram({"fluidsynth", "-n", "-i", "-q", "-g", "0.5", "-r", std::to_string(kRate), "-O", "float", "-T", "wav",
              "-F", wave.string(), _soundfont.string(), midi.string()},
             path);
  auto audio = PcmAudio::Read(wave, 2, kRate, path);
  if (options.loop) {
    audio = FoldIntoLoop(audio, static_cast<std::size_t>(std::llround(length.barSeconds * kRate)));
  } else {
    audio.TrimRingOut(SoundLevels::Of(audio).peak + kRingOutFloor, kEndFade);
  }
  const auto levels = SoundLevels::Of(audio);
  if (levels.peak <= -120) throw BakeError(path, 0, "plays no audible note");
  audio.Gain(std::min(kLoudness - levels.rms, kCeiling - levels.peak));
  return audio.EncodeVorbis(kQuality, path);
}

void MusicBaker::Plan(BakePlan& plan) {
  for (const auto* file : plan.Unclaimed()) {
    if (!file->relative.ends_with(".abc") || file->relative.ends_with("/.abc")) continue;
    plan.Claim(*file);
    plan.Add({.address = file->relative.substr(0, file->relative.size() - 4),
              .origin = file->path,
              .inputs = {file->path, _soundfont},
              .recipe = fmt::format("music 1 rate {} quality {} loudness {} ceiling {}", kRate, kQuality, kLoudness,
                                    kCeiling),
              .make = [baker = *this, path = file->path] { return baker.Bake(path); }});
  }
}

}  // namespace bake
