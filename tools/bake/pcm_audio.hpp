#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Sound as floating-point samples, interleaved by channel, while a baker shapes it: between the synthesiser
/// that makes it and the encoder that writes the asset. Floats keep every step free of clipping, so the level
/// is set once, at the end.
struct PcmAudio {
  int channels = 1;
  int rate = 44100;
  std::vector<float> samples;

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  /// Scales every sample by `decibels`.
  void Gain(double decibels);
  /// Drops the quiet end, where no channel rises above `floor` decibels of full scale any more, and fades
  /// the last `fade` seconds of what is kept to silence.
  void TrimRingOut(double floor, double fade);

  /// Any sound file sox reads, converted to `channels` at `rate`. Errors name `origin`.
  static PcmAudio Read(const std::filesystem::path& file, int channels, int rate, const std::filesystem::path& origin);
  /// The samples as Ogg Vorbis at the given quality (0 to 10). The encoder is seeded, so the same samples
  /// always give the same bytes.
  std::string EncodeVorbis(double quality, const std::filesystem::path& origin) const;
};

}  // namespace bake
