#pragma once

#include <cstddef>
#include <vector>

namespace engine::test {

/// Interleaved float samples of a sine tone, full scale at amplitude 1.
std::vector<float> Tone(double frequency, double amplitude, double seconds, int sampleRate, int channels = 1);

/// Encodes interleaved float samples as an Ogg Vorbis stream in memory.
std::vector<std::byte> EncodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate);

/// The root mean square of one channel of interleaved samples.
double Rms(const std::vector<float>& interleaved, int channels, int channel = 0);
/// The largest magnitude of any sample.
double Peak(const std::vector<float>& interleaved);
/// The amplitude of the `frequency` component of one channel (a sine of amplitude A answers about A).
double ToneAmplitude(const std::vector<float>& interleaved, int channels, double frequency, int sampleRate,
                     int channel = 0);
double Decibels(double ratio);

}  // namespace engine::test

namespace engine {
class AudioDevice;
}

namespace engine::test {

/// Runs the device as frames of `step` seconds would (update, then render) and answers what it put out.
std::vector<float> Run(AudioDevice& device, double seconds, double step = 0.01);

}  // namespace engine::test
