#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer_snapshot.hpp"
#include "engine/inject/hooks.hpp"
#include "framework/audio/audio_group.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AudioClip;
class AudioDevice;
class AudioSource;
class FrameClock;
class Log;
class Mixer;
}  // namespace engine

namespace stelvane {

class ResSystem;
class SaveSystem;

/// The game's music, battle sounds and interface sounds. Each kind plays on its own mixer group from a
/// small pool of sources; sounds are named by asset and loaded on demand. It keeps the settings screen's
/// two mute switches, moves the mixer between its calm and battle mixes, and drops battle sounds of one
/// channel that come faster than a tenth of a second of game time, so a crowd of kills does not roar.
class AudioSystem final : public engine::Initializable {
 public:
  static constexpr float DebounceTime = 0.1f;
  static constexpr std::string_view AudioMusicMute = "audio_music_mute";
  static constexpr std::string_view AudioSoundsMute = "audio_sounds_mute";
  /// Debounce channels: minion kills, and the boss being hit by spells.
  static constexpr int MinionKillChannel = 1;
  static constexpr int QuorathHitChannel = 2;

  AudioSystem(engine::Mixer* audioMixer, engine::MixerSnapshot defaultSnapshot, engine::MixerSnapshot gameplaySnapshot);
  ~AudioSystem() override;

  /// Builds every group's sources, muted as the saved switches say.
  void Initialize() override;

  /// Stops the music, then loads "Audios/{name}" and plays it looped.
  void PlayMusic(std::string_view name);
  void PlayMusic(std::shared_ptr<const engine::AudioClip> clip);
  /// Loads "Audios/{name}.ogg" (or "Audios/{name}" when `isOgg` is false) and plays it once as a battle sound.
  void PlaySound(std::string_view name, bool isOgg);
  void PlaySound(std::shared_ptr<const engine::AudioClip> clip);
  /// `PlaySound(name, false)` unless the channel took a sound less than `DebounceTime` of game time ago.
  void PlaySoundWithDebounce(std::string_view name, int channel);
  void PlayUISound(std::string_view name);
  void PlayUISound(std::shared_ptr<const engine::AudioClip> clip);

  /// Plays the clip as the group's first idle source's own clip; null when the clip is none, the group is
  /// unknown or every source is busy.
  engine::AudioSource* Play(std::string_view groupName, std::shared_ptr<const engine::AudioClip> clip, float volume,
                            float pitch, bool loop);
  /// Plays the clip once over the group's first idle source, leaving that source's own clip as it is.
  engine::AudioSource* PlayOneShot(std::string_view groupName, std::shared_ptr<const engine::AudioClip> clip,
                                   float volumeScale);
  void StopGroup(std::string_view groupName);

  void MuteMusic(bool muted);
  /// Battle and interface sounds together.
  void MuteSounds(bool muted);
  bool IsMusicMuted() const;
  bool IsSoundsMuted() const;

  /// Each blends the mixer to its snapshot over a second.
  void SwitchToDefault();
  void SwitchToGameplay();

  const AudioGroup* FindGroup(std::string_view groupName) const;

 private:
  void LogError(const std::string& message) const;
  void SetGroupMute(std::string_view groupName, bool muted);

  Injected<SaveSystem> _saveSystem;
  Injected<ResSystem> _resSystem;
  Injected<engine::AudioDevice> _audioDevice;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Log> _log;
  engine::Mixer* _audioMixer;
  engine::MixerSnapshot _defaultSnapshot;
  engine::MixerSnapshot _gameplaySnapshot;
  std::map<std::string, AudioGroup*, std::less<>> _groupLookup;
  /// The game time of each channel's last accepted sound; -1 before the first.
  std::map<int, double> _soundPlayTime;
  std::vector<AudioGroup> _audioGroups;
};

}  // namespace stelvane
