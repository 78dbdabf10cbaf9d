/*
 * Measures PCM audio as levels in decibels and as the largest jump between neighbouring frames.
 * Samples are interleaved, so channel c of a frame sits at frame * channels + c. Levels are
 * gathered as linear amplitude or power and turned into decibels last, while the step functions
 * return plain differences.
 */
#include "bake/sound_levels.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double kSilence = -200;

double Decibels(double amplitude) { return amplitude > 0 ? std::max(kSilence, 20 * std::log10(amplitude)) : kSilence; }

}  // namespace

SoundLevels SoundLevels::Of(const PcmAudio& audio, double window) {
  SoundLevels levels;
  const auto frames = audio.Frames();
  // An empty sound keeps the default levels. Going on would divide by a sample count of zero.
  if (frames == 0) return levels;
  const auto channels = static_cast<std::size_t>(audio.channels);
  double peak = 0;
  double total = 0;
  for (float sample : audio.samples) {
    peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    total += static_cast<double>(sample) * sample;
  }
  levels.peak = Decibels(peak);
  levels.rms = Decibels(std::sqrt(total / static_cast<double>(audio.samples.size())));

  // A sliding sum of power per frame; a sound shorter than the window is measured whole.
  const auto span = std::clamp<std::size_t>(static_cast<std::size_t>(window * audio.rate), 1, frames);
  const auto power = [&](std::size_t frame) {
    double sum = 0;
    for (std::size_t c = 0; c < channels; ++c) {
      const double sample = audio.samples[frame * channels + c];
      sum += sample * sample;
    }
    return sum;
  };
  double running = 0;
  for (std::size_t frame = 0; frame < span; ++frame) running += power(frame);
  double best = running;
  for (std::size_t frame = span; frame < frames; ++frame) {
    // The window moves by one frame: the new one enters, the oldest leaves. Rounding in these
    // subtractions can drift slightly below zero, hence the clamp before the square root.
    running += power(frame) - power(frame - span);
    best = std::max(best, running);
  }
  levels.loudest = Decibels(std::sqrt(std::max(0.0, best) / static_cast<double>(span * channels)));
  return levels;
}

double LargestStep(const PcmAudio& audio, bool wrapped) {
  const auto frames = audio.Frames();
  const auto channels = static_cast<std::size_t>(audio.channels);
  double largest = 0;
  for (std::size_t frame = 1; frame < frames; ++frame) {
    for (std::size_t c = 0; c < channels; ++c) {
      const double step = audio.samples[frame * channels + c] - audio.samples[(frame - 1) * channels + c];
      largest = std::max(largest, std::fabs(step));
    }
  }
  return wrapped ? std::max(largest, SeamStep(audio)) : largest;
}

double SeamStep(const PcmAudio& audio) {
  const auto frames = audio.Frames();
  // A single frame has no seam, and with none, frames - 1 would wrap around.
  if (frames < 2) return 0;
  const auto channels = static_cast<std::size_t>(audio.channels);
  double largest = 0;
  for (std::size_t c = 0; c < channels; ++c) {
    const double step = audio.samples[c] - audio.samples[(frames - 1) * channels + c];
    largest = std::max(largest, std::fabs(step));
  }
  return largest;
}

}  // namespace bake
