/*
 * Makes test tones, packs them as Ogg Vorbis, drives an audio device through time and measures
 * what comes out. Samples are interleaved floats throughout, so the measuring functions start at a
 * channel's index and step by the channel count. Tone feeds EncodeOgg, while Rms, Peak and
 * ToneAmplitude read what Run has collected.
 */
#include "test_sound.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace engine::test {

std::vector<float> Tone(double frequency, double amplitude, double seconds, int sampleRate, int channels) {
  // A part frame is cut off: 0.0001 s at 48000 Hz is 4.8, so 4 frames.
  const auto frames = static_cast<std::size_t>(seconds * sampleRate);
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const double value = amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
    for (int c = 0; c < channels; ++c) samples[i * static_cast<std::size_t>(channels) + c] = static_cast<float>(value);
  }
  return samples;
}

std::vector<std::byte> EncodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate) {
  vorbis_info info;
  vorbis_info_init(&info);
  // Settings that the encoder refuses end the whole test program; callers never get an empty
  // stream back.
  if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.6f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::byte> out;
  // The page points into libogg's own buffers, which later calls reuse, so its bytes are copied
  // out at once.
  auto writePage = [&](const ogg_page& page) {
    const auto* header = reinterpret_cast<const std::byte*>(page.header);
    const auto* body = reinterpret_cast<const std::byte*>(page.body);
    out.insert(out.end(), header, header + page.header_len);
    out.insert(out.end(), body, body + page.body_len);
  };
  ogg_packet identification, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &identification, &commentPacket, &codebooks);
  // A Vorbis stream must open with these three headers in this order. The flush after them closes
  // their last page even if it is not full, because audio has to begin on a fresh page.
  ogg_stream_packetin(&stream, &identification);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  constexpr std::size_t Chunk = 1024;
  // Moves what the encoder has ready through to the output: samples become blocks, blocks become
  // packets, packets become pages. Only pages that libogg considers full come out here; the rest
  // waits for the final flush.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) writePage(page);
      }
    }
  };
  for (std::size_t start = 0; start < frames; start += Chunk) {
    // The last chunk may be short: 33075 frames make 32 chunks of 1024 and one of 307.
    const std::size_t count = std::min(Chunk, frames - start);
    // The encoder wants one array per channel, so the interleaved samples are split up while they
    // are copied in.
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = interleaved[(start + i) * static_cast<std::size_t>(channels) + c];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  // A count of zero marks the end of the stream. The encoder then finishes its last blocks and
  // records the true length, which tests comparing exact frame counts rely on.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

  // Taken down in reverse: the block refers to the encoder state and that state to the info, so
  // the info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

double Rms(const std::vector<float>& interleaved, int channels, int channel) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size();
       i += static_cast<std::size_t>(channels)) {
    sum += static_cast<double>(interleaved[i]) * interleaved[i];
    ++count;
  }
  // Without samples for the channel the result is 0, not a division by zero.
  return count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
}

double Peak(const std::vector<float>& interleaved) {
  double peak = 0;
  for (float sample : interleaved) peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  return peak;
}

double ToneAmplitude(const std::vector<float>& interleaved, int channels, double frequency, int sampleRate,
                     int channel) {
  // Correlation with a sine and a cosine of the frequency; exact for whole periods, close enough otherwise.
  double re = 0, im = 0;
  std::size_t n = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size();
       i += static_cast<std::size_t>(channels)) {
    // Uses the frame number n, not the sample index i, which runs faster when there are several
    // channels.
    const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(n) / sampleRate;
    re += interleaved[i] * std::cos(phase);
    im += interleaved[i] * std::sin(phase);
    ++n;
  }
  // A sine of amplitude 0.5 multiplied by itself averages 0.25, so doubling gives 0.5 back.
  // Combining both sums makes the result independent of where in its cycle the tone starts.
  return n == 0 ? 0 : 2 * std::hypot(re, im) / static_cast<double>(n);
}

// The floor turns a ratio of 0 into -240 dB instead of minus infinity, so differences can still be
// compared.
double Decibels(double ratio) { return 20 * std::log10(std::max(ratio, 1e-12)); }

}  // namespace engine::test

#include "engine/audio/audio_device.hpp"

namespace engine::test {

std::vector<float> Run(AudioDevice& device, double seconds, double step) {
  // Fallbacks for a device that reports no channels or no rate, so the block still has a usable
  // size.
  const int channels = std::max(device.Channels(), 1);
  const int rate = device.SampleRate() > 0 ? device.SampleRate() : 48000;
  const auto frames = static_cast<std::size_t>(step * rate);
  std::vector<float> out;
  std::vector<float> block(frames * static_cast<std::size_t>(channels));
  // The small margin absorbs rounding in the sum: ten steps of 0.01 can end just under 0.1 and
  // would otherwise add an eleventh block. Durations that are not a multiple of the step are
  // rounded up to one.
  for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += step) {
    // Update comes first, so volume changes due in this step are already in the block rendered
    // next.
    device.Update(static_cast<float>(step));
    device.Render(block);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

}  // namespace engine::test
