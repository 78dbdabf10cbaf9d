#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/mixer.hpp"

namespace engine {

class AudioClip;
class Log;

/// One sound playing on a voice of the device. It reads as stopped once that voice has been taken back,
/// so an old handle is harmless.
struct VoiceHandle {
  int index = -1;
  std::uint32_t generation = 0;
  bool IsSet() const { return index >= 0; }
};

/// How a voice plays; the gain is the sound's own, before the mixer's.
struct VoiceSettings {
  MixerGroupId group;
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool muted = false;
  /// One-shots are the first to give up their voice when every voice is busy.
  bool oneShot = false;
};

struct AudioDeviceOptions {
  /// Empty for the system's default output.
  std::string deviceName;
  /// How many sounds can play at once.
  int voices = 32;
};

/// The sound output of one game and its mixer. It plays clips on a bounded set of voices; when every voice
/// is busy the oldest one-shot gives way, so a crowded fight never fails. Without a sound device it runs
/// silent: every call still works and nothing is heard. A loopback device renders into the caller's buffer
/// instead of a sound card, which lets a test measure the real output.
class AudioDevice {
 public:
  /// Opens the named or default output; reports once on the log and runs silent when there is none.
  explicit AudioDevice(Log& log, AudioDeviceOptions options = {});
  /// A device that renders interleaved float samples (mono or stereo) on `Render`; silent when unavailable.
  static std::unique_ptr<AudioDevice> Loopback(Log& log, int sampleRate = 48000, int channels = 2, int voices = 32);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsSilent() const;
  bool IsLoopback() const;
  int SampleRate() const;
  int Channels() const;
  int VoiceCount() const;

  Mixer& GetMixer() { return _mixer; }
  const Mixer& GetMixer() const { return _mixer; }

  /// Advances the mixer's blends by unscaled seconds, applies the gains, and takes back finished voices.
  void Update(float unscaledSeconds);
  /// Holds every sound while the application is in the background, and lets them go on afterwards. Held
  /// sounds still count as playing; sounds started meanwhile wait for the resume.
  void SetPaused(bool paused);
  bool IsPaused() const;
  /// Fills `interleaved` with the next frames of a loopback device (whole frames only; silence otherwise).
  void Render(std::span<float> interleaved);

  /// Starts the clip on a free voice, or on the oldest one-shot's; an unset handle when silent or when
  /// every voice holds a sound that is not a one-shot.
  VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
  void Stop(VoiceHandle voice);
  void Pause(VoiceHandle voice);
  void Resume(VoiceHandle voice);
  /// Playing and not paused by its owner (a sound held by the device's pause counts as playing).
  bool IsPlaying(VoiceHandle voice) const;
  bool IsPaused(VoiceHandle voice) const;
  void SetGain(VoiceHandle voice, float gain, bool muted);
  void SetGroup(VoiceHandle voice, MixerGroupId group);
  void SetPitch(VoiceHandle voice, float pitch);
  void SetLoop(VoiceHandle voice, bool loop);

 private:
  struct Impl;
  AudioDevice(Log& log, std::unique_ptr<Impl> impl);

  Mixer _mixer;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
