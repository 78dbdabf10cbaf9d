#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

/// A sound decoded whole into 16-bit samples, mono or stereo. It holds no device resources, so it can be
/// decoded on any thread and shared by every source that plays it.
class AudioClip {
 public:
  /// Decodes an Ogg Vorbis stream held in memory. Answers null and sets `error` when the bytes are not a
  /// playable mono or stereo stream.
  static std::shared_ptr<const AudioClip> DecodeOgg(std::span<const std::byte> bytes, std::string& error);
  /// As above, reporting a failure on the log under `name`.
  static std::shared_ptr<const AudioClip> DecodeOgg(std::span<const std::byte> bytes, std::string_view name, Log& log);
  /// A clip of samples made in code (interleaved when stereo). Answers null for a channel count other than 1
  /// or 2, a rate that is not positive, or samples that do not fill whole frames.
  static std::shared_ptr<const AudioClip> FromSamples(std::vector<std::int16_t> samples, int channels, int sampleRate);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
  double Seconds() const { return static_cast<double>(Frames()) / _sampleRate; }
  std::span<const std::int16_t> Samples() const { return _samples; }

  /// Only the factories above make clips, so every clip holds whole frames.
  class Checked {
    friend class AudioClip;
    Checked() = default;
  };
  AudioClip(Checked, std::vector<std::int16_t> samples, int channels, int sampleRate)
      : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

 private:
  std::vector<std::int16_t> _samples;
  int _channels;
  int _sampleRate;
};

}  // namespace engine
