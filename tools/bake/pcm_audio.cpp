/*
 * Moves sound between files and memory through sox and shapes the samples on the way. Read fills
 * an interleaved float buffer, Gain and TrimRingOut rewrite it in place, and EncodeVorbis passes
 * it back to sox through a scratch file. The raw samples carry no header, so channels and rate
 * must always describe the buffer correctly.
 */
#include "bake/pcm_audio.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "bake/bake_error.hpp"
#include "bake/file_io.hpp"
#include "bake/run_program.hpp"
#include "bake/scratch_folder.hpp"

namespace bake {

namespace fs = std::filesystem;

void PcmAudio::Gain(double decibels) {
  // Amplitude decibels, hence the 20: -20 gives a factor of 0.1, and 0 changes nothing.
  const auto factor = static_cast<float>(std::pow(10.0, decibels / 20.0));
  for (float& sample : samples) sample *= factor;
}

void PcmAudio::TrimRingOut(double floor, double fade) {
  const auto channels = static_cast<std::size_t>(this->channels);
  const auto threshold = static_cast<float>(std::pow(10.0, floor / 20.0));
  std::size_t frames = Frames();
  while (frames > 0) {
    bool loud = false;
    for (std::size_t c = 0; c < channels; ++c) loud |= std::fabs(samples[(frames - 1) * channels + c]) > threshold;
    if (loud) break;
    --frames;
  }
  // The fade covers the quiet frames after the last loud one, and reaches back into the loud part
  // only when too few follow. At 44100 a fade of 0.01 is 441 frames; an all-quiet buffer gives 0
  // and ends up empty.
  const auto fadeFrames = std::min(frames, static_cast<std::size_t>(fade * rate));
  frames = std::min(Frames(), frames + fadeFrames);
  samples.resize(frames * channels);
  for (std::size_t i = 0; i < fadeFrames; ++i) {
    // Counted from the end, so the very last frame is multiplied by 0.
    const auto gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
    for (std::size_t c = 0; c < channels; ++c) samples[(frames - 1 - i) * channels + c] *= gain;
  }
}

PcmAudio PcmAudio::Read(const fs::path& file, int channels, int rate, const fs::path& origin) {
  // -R: sox dithers and seeds its noise; repeatable runs give repeatable bytes.
  const auto raw = RunProgram(
      {"sox", "-R", "-V1", file.string(), "-t", "f32", "-r", std::to_string(rate), "-c", std::to_string(channels), "-"},
      origin);
  PcmAudio audio{.channels = channels, .rate = rate, .samples = std::vector<float>(raw.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), raw.data(), audio.samples.size() * sizeof(float));
  return audio;
}

std::string PcmAudio::EncodeVorbis(double quality, const fs::path& origin) const {
  if (samples.empty()) throw BakeError(origin, 0, "makes no sound at all");
  ScratchFolder scratch;
  const auto raw = scratch.Path() / "samples.f32";
  const auto ogg = scratch.Path() / "sound.ogg";
  {
    // The inner scope closes the file before sox opens it.
    std::ofstream out(raw, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
    if (!out.flush()) throw BakeError(raw, 0, "cannot be written");
  }
  RunProgram({"sox", "-R", "-V1", "-t", "f32", "-r", std::to_string(rate), "-c", std::to_string(channels), raw.string(),
              "-C", fmt::format("{:.1f}", quality), ogg.string()},
             origin);
  return ReadFile(ogg);
}

}  // namespace bake
