#include "bake/sound_baker.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/file_io.hpp"
#include "bake/pcm_audio.hpp"
#include "bake/run_program.hpp"
#include "bake/scratch_folder.hpp"
#include "bake/sound_levels.hpp"
#include "bake/sound_recipe.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr double kQuality = 5;
constexpr const char* kSuffix = ".sound.yaml";
// How long reverb and echo may ring after the effect; the silent end is trimmed off again.
constexpr double kRoomTail = 1.5;
constexpr double kRingOutFloor = -60;
constexpr double kEndFade = 0.01;

// Fixed notation: sox reads no exponents, and a microsecond is finer than any recipe needs.
std::string Number(double value) { return fmt::format("{:.6f}", value); }

// sox writes floats between the steps, so that no stage clips before the level is set.
std::vector<std::string> Floats(const fs::path& file) {
  return {"-r", std::to_string(kRate), "-c", "1", "-e", "floating-point", "-b", "32", file.string()};
}

std::vector<std::string> LayerCommand(const SoundRecipe& recipe, const SoundRecipe::Layer& layer, const fs::path& out) {
  const double length = recipe.LayerSeconds(layer);
  std::vector<std::string> command{"sox", "-R", "-V1", "-n"};
  for (auto& part : Floats(out)) command.push_back(std::move(part));
  command.insert(command.end(), {"synth", Number(length), layer.wave});
  if (layer.pitch.size() == 1) command.push_back(Number(layer.pitch[0]));
  if (layer.pitch.size() == 2) {
    command.push_back(Number(layer.pitch[0]) + (layer.linearSweep ? ":" : "/") + Number(layer.pitch[1]));
  }
  if (layer.highpass) command.insert(command.end(), {"highpass", Number(*layer.highpass)});
  if (layer.lowpass) command.insert(command.end(), {"lowpass", Number(*layer.lowpass)});
  if (layer.tremolo)
    command.insert(command.end(), {"tremolo", Number(layer.tremolo->first), Number(layer.tremolo->second)});
  // The envelope: a quarter-sine rise and fall, which neither clicks nor thumps.
  command.insert(command.end(), {"fade", "q", Number(layer.attack), Number(length), Number(layer.release)});
  command.insert(command.end(), {"gain", Number(layer.volume)});
  // Every layer is as long as the effect, so the mix lines them up from its start.
  command.insert(command.end(),
                 {"pad", Number(layer.start), Number(std::max(0.0, recipe.seconds - layer.start - length))});
  return command;
}

}  // namespace

std::string SoundBaker::Bake(const fs::path& path) {
  const auto recipe = SoundRecipe::Parse(ReadFile(path), path);
  ScratchFolder scratch;
  std::vector<std::string> mix{"sox", "-R", "-V1"};
  if (recipe.layers.size() > 1) mix.push_back("-m");
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    const auto layer = scratch.Path() / fmt::format("layer{}.wav", i);
    RunProgram(LayerCommand(recipe, recipe.layers[i], layer), path);
    // Mixed at full volume each: the layers' own volumes say how they stand to one another.
    mix.insert(mix.end(), {"-v", "1", layer.string()});
  }
  const auto mixed = scratch.Path() / "mixed.wav";
  for (auto& part : Floats(mixed)) mix.push_back(std::move(part));
  if (recipe.reverb || recipe.echo) mix.insert(mix.end(), {"pad", "0", Number(kRoomTail)});
  if (recipe.echo) {
    mix.insert(mix.end(), {"echo", "1", "1", Number(recipe.echo->delay * 1000), Number(recipe.echo->decay)});
  }
  if (recipe.reverb) mix.insert(mix.end(), {"reverb", Number(*recipe.reverb)});
  RunProgram(mix, path);

  auto audio = PcmAudio::Read(mixed, 1, kRate, path);
  auto levels = SoundLevels::Of(audio);
  if (levels.peak <= -120) throw BakeError(path, 0, "makes no sound at all");
  audio.TrimRingOut(levels.peak + kRingOutFloor, kEndFade);
  levels = SoundLevels::Of(audio);
  audio.Gain(std::min(kLoudness + recipe.level - levels.loudest, kCeiling - levels.peak));
  return audio.EncodeVorbis(kQuality, path);
}

void SoundBaker::Plan(BakePlan& plan) {
  const std::string suffix = kSuffix;
  for (const auto* file : plan.Unclaimed()) {
    if (!file->relative.ends_with(suffix) || file->relative.ends_with("/" + suffix)) continue;
    plan.Claim(*file);
    plan.Add({.address = file->relative.substr(0, file->relative.size() - suffix.size()),
              .origin = file->path,
              .inputs = {file->path},
              .recipe = fmt::format("sound 1 rate {} quality {} loudness {} ceiling {}", kRate, kQuality, kLoudness,
                                    kCeiling),
              .make = [path = file->path] { return Bake(path); }});
  }
}

}  // namespace bake
