/*
 * Makes clips of 16-bit samples, either by decoding Ogg Vorbis from memory or from samples handed
 * in. DecodeOgg lets vorbisfile pull bytes through Read, Seek and Tell over a MemoryStream,
 * gathers the decoded chunks and builds the clip only once everything has passed. Failures come
 * back as null; the overload with a log also writes the reason there.
 */
#include "engine/audio/audio_clip.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// vorbisfile reads through these callbacks, so a clip never needs a file on disk.
struct MemoryStream {
  // A view only: the caller's bytes must outlive the decoding.
  std::span<const std::byte> bytes;
  std::size_t position = 0;
};

std::size_t Read(void* destination, std::size_t size, std::size_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Counts whole items only, as fread does: with 10 bytes left and a size of 4, two items are
  // copied and 2 bytes stay unread.
  const std::size_t available = (stream.bytes.size() - stream.position) / size;
  const std::size_t items = std::min(count, available);
  if (items == 0) return 0;
  std::memcpy(destination, stream.bytes.data() + stream.position, items * size);
  stream.position += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  switch (whence) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = static_cast<ogg_int64_t>(stream.position);
      break;
    case SEEK_END:
      base = static_cast<ogg_int64_t>(stream.bytes.size());
      break;
    default:
      return -1;
  }
  const ogg_int64_t target = base + offset;
  // The end itself is a valid position, which seeking to the end to learn the length relies on;
  // one byte further is refused and the position stays unchanged.
  if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) return -1;
  stream.position = static_cast<std::size_t>(target);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Closes the decoder however decoding ends.
struct DecoderGuard {
  OggVorbis_File* file;
  ~DecoderGuard() { ov_clear(file); }
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::DecodeOgg(std::span<const std::byte> bytes, std::string& error) {
  MemoryStream stream{bytes};
  OggVorbis_File file;
  // There is no close callback, since the stream does not own its bytes.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (const int code = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); code != 0) {
    error = code == OV_ENOTVORBIS ? "not an Ogg Vorbis stream" : "unreadable Ogg Vorbis header";
    return nullptr;
  }
  // Set up only after opening succeeded, because vorbisfile cleans up by itself when opening
  // fails.
  DecoderGuard guard{&file};
  const vorbis_info* info = ov_info(&file, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    error = info == nullptr ? "no stream information" : fmt::format("{} channels are not supported", info->channels);
    return nullptr;
  }
  const int channels = info->channels;
  const int rate = static_cast<int>(info->rate);

  std::vector<std::int16_t> samples;
  // The total only sizes the reservation; when it is unknown the vector grows as chunks arrive.
  if (const ogg_int64_t total = ov_pcm_total(&file, -1); total > 0) {
    samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
  }
  char chunk[16384];
  int section = 0;
  for (;;) {
    // Asks for signed 16-bit little-endian samples. The answer is a number of bytes, not samples:
    // 4096 bytes are 2048 samples, or 1024 stereo frames.
    const long read = ov_read(&file, chunk, sizeof chunk, /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
    if (read == 0) break;
    if (read == OV_HOLE) continue;  // A gap in the data: the decoder resynchronises and goes on.
    if (read < 0) {
      error = "corrupt Ogg Vorbis data";
      return nullptr;
    }
    // A chained stream may change its layout; this clip keeps the first one.
    if (const vorbis_info* now = ov_info(&file, section); now != nullptr && now->channels != channels) {
      error = "the stream changes its channel count";
      return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(read) / sizeof(std::int16_t);
    const std::size_t start = samples.size();
    samples.resize(start + count);
    std::memcpy(samples.data() + start, chunk, count * sizeof(std::int16_t));
  }
  // Cuts a trailing partial frame, so Frames divides evenly: 2049 stereo samples become 2048.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  if (samples.empty()) {
    error = "the stream holds no audio";
    return nullptr;
  }
  return std::make_shared<const AudioClip>(Checked{}, std::move(samples), channels, rate);
}

std::shared_ptr<const AudioClip> AudioClip::DecodeOgg(std::span<const std::byte> bytes, std::string_view name,
                                                      Log& log) {
  std::string error;
  auto clip = DecodeOgg(bytes, error);
  if (!clip) log.Error("Audio clip '{}' cannot be decoded: {}", name, error);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, int channels,
                                                        int sampleRate) {
  // The channel count is checked first, which keeps the remainder below from dividing by zero.
  if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.empty() ||
      samples.size() % static_cast<std::size_t>(channels) != 0) {
    return nullptr;
  }
  return std::make_shared<const AudioClip>(Checked{}, std::move(samples), channels, sampleRate);
}

}  // namespace engine
