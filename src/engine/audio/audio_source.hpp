#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/mixer.hpp"

namespace engine {

class AudioClip;

/// Something in the game that makes sound: a clip with its volume, pitch and loop, routed to a mixer group.
/// Besides its own clip it can fire one-shots that overlap each other and it. It counts as playing while
/// its clip or any of its one-shots is heard, so a pool of sources bounds how many sounds a kind can make.
/// Destroying it stops everything it started; it must not outlive its device.
class AudioSource {
 public:
  explicit AudioSource(AudioDevice& device) : _device(&device) {}
  ~AudioSource();
  AudioSource(AudioSource&& other) noexcept;
  AudioSource& operator=(AudioSource&& other) noexcept;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  /// Reroutes what plays now as well.
  void SetGroup(MixerGroupId group);
  MixerGroupId Group() const { return _group; }
  /// Clamped to [0, 1]; applies at once, to the one-shots too.
  void SetVolume(float volume);
  float Volume() const { return _volume; }
  void SetPitch(float pitch);
  float Pitch() const { return _pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return _loop; }
  /// Silences the clip and every one-shot at once; they go on playing unheard.
  void SetMute(bool muted);
  bool IsMuted() const { return _muted; }

  /// Starts the clip from its beginning (nothing without a clip). One-shots already playing go on.
  void Play();
  /// Plays `clip` once over whatever this source plays, at the source's volume times `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  /// Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  bool IsPaused() const;

 private:
  float Gain(float scale) const { return _volume * scale; }
  void Prune() const;

  AudioDevice* _device;
  std::shared_ptr<const AudioClip> _clip;
  MixerGroupId _group;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _muted = false;
  VoiceHandle _voice;
  struct OneShot {
    VoiceHandle voice;
    float scale;
  };
  mutable std::vector<OneShot> _oneShots;
};

}  // namespace engine
