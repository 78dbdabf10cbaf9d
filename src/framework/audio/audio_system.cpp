/*
 * Plays music, battle sounds and interface sounds through three fixed groups, each with its own
 * pool of sources. Initialize builds the pools and the name lookup, so until it has run every play
 * request fails to find its group. Calls by name load the clip asynchronously and pass it to the
 * overload that takes a clip, which picks an idle source. The mute switches live in the save data
 * and are copied to the sources.
 */
#include "framework/audio/audio_system.hpp"

#include <fmt/format.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/zr_logger.hpp"

namespace stelvane {

namespace {
std::string Address(std::string_view pattern, std::string_view name) {
  return ZRLogger::FormatOrKeep(pattern, {std::string(name)});
}
}  // namespace

AudioSystem::AudioSystem(engine::Mixer* audioMixer, engine::MixerSnapshot defaultSnapshot,
                         engine::MixerSnapshot gameplaySnapshot)
    : _audioMixer(audioMixer),
      _defaultSnapshot(std::move(defaultSnapshot)),
      _gameplaySnapshot(std::move(gameplaySnapshot)) {
  // One second before time zero is further back than the debounce time, so a first sound at game
  // time 0 is accepted.
  _soundPlayTime = {{MinionKillChannel, -1.0}, {QuorathHitChannel, -1.0}};
  _audioGroups.reserve(3);
  // The pool sizes are the limits on simultaneous sounds: one tune, ten battle sounds, two
  // interface sounds.
  _audioGroups.push_back({std::string(Constant::AudioGroupMusic), 1, {}});
  _audioGroups.push_back({std::string(Constant::AudioGroupSound), 10, {}});
  _audioGroups.push_back({std::string(Constant::AudioGroupUISound), 2, {}});
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::LogError(const std::string& message) const { ZRLogger(*_log).LogError(message); }

void AudioSystem::Initialize() {
  _groupLookup.clear();
  const bool musicMuted = IsMusicMuted();
  const bool soundsMuted = IsSoundsMuted();
  for (AudioGroup& group : _audioGroups) {
    // The first group of a name wins. A later one gets no sources and stays out of the lookup.
    if (_groupLookup.contains(group.GroupName)) {
      LogError("AudioManager: Duplicate AudioGroup name found: '" + group.GroupName + "'! Skipping duplicate.");
      continue;
    }
    const auto output = _audioMixer->FindGroup(group.GroupName);
    if (!output) LogError("AudioManager: the mixer has no group '" + group.GroupName + "'; its sounds go to the root.");
    const bool muted = group.GroupName == Constant::AudioGroupMusic ? musicMuted : soundsMuted;
    // A second Initialize rebuilds the pool, and source pointers returned earlier by the play
    // calls end with it.
    group.AudioSources.clear();
    for (std::int32_t i = 0; i < group.PoolSize; ++i) {
      auto source = std::make_unique<engine::AudioSource>(*_audioDevice);
      source->SetGroup(output.value_or(_audioMixer->Root()));
      source->SetMute(muted);
      group.AudioSources.push_back(std::move(source));
    }
    // The lookup points into the group vector, so no group may be added or removed while these
    // entries are in use.
    _groupLookup.emplace(group.GroupName, &group);
  }
}

const AudioGroup* AudioSystem::FindGroup(std::string_view groupName) const {
  const auto it = _groupLookup.find(groupName);
  return it == _groupLookup.end() ? nullptr : it->second;
}

engine::AudioSource* AudioSystem::Play(std::string_view groupName, std::shared_ptr<const engine::AudioClip> clip,
                                       float volume, float pitch, bool loop) {
  if (!clip) {
    LogError(fmt::format("AudioManager.Play: AudioClip provided is null for group '{}'.", groupName));
    return nullptr;
  }
  const AudioGroup* group = FindGroup(groupName);
  if (!group) {
    LogError(fmt::format("AudioManager.Play: Audio group '{}' not found!", groupName));
    return nullptr;
  }
  engine::AudioSource* source = group->GetIdleAudioSource();
  if (!source) return nullptr;  // a busy group drops the request
  // Sources are reused, so clip, volume, pitch and loop are all set anew; otherwise a setting from
  // the last use would carry over.
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetLoop(loop);
  source->Play();
  return source;
}

engine::AudioSource* AudioSystem::PlayOneShot(std::string_view groupName, std::shared_ptr<const engine::AudioClip> clip,
                                              float volumeScale) {
  if (!clip) {
    LogError(fmt::format("AudioManager.PlayOneShot: AudioClip provided is null for group '{}'.", groupName));
    return nullptr;
  }
  const AudioGroup* group = FindGroup(groupName);
  if (!group) {
    LogError(fmt::format("AudioManager.PlayOneShot: Audio group '{}' not found!", groupName));
    return nullptr;
  }
  engine::AudioSource* source = group->GetIdleAudioSource();
  if (!source) return nullptr;
  // Only the scale is passed along; the source's own volume, pitch and loop settings are not
  // touched here.
  source->PlayOneShot(std::move(clip), volumeScale);
  return source;
}

void AudioSystem::StopGroup(std::string_view groupName) {
  if (const AudioGroup* group = FindGroup(groupName)) {
    for (const auto& source : group->AudioSources) {
      if (source->IsPlaying()) source->Stop();
    }
  }
}

void AudioSystem::PlayMusic(std::string_view name) {
  // The old tune stops at once, before loading begins, so there is silence until the new clip
  // arrives. Stopping also frees the group's single source, which the new clip needs.
  StopGroup(Constant::AudioGroupMusic);
  _resSystem->LoadAsync<engine::AudioClip>(
      Address(Constant::AudioAssetPath, name),
      [this](std::shared_ptr<const engine::AudioClip> clip) { PlayMusic(std::move(clip)); });
}

// Nothing is stopped here. With one source in the pool, a clip passed in while music plays is
// dropped, so a caller that wants to replace the tune stops the group first.
void AudioSystem::PlayMusic(std::shared_ptr<const engine::AudioClip> clip) {
  Play(Constant::AudioGroupMusic, std::move(clip), 1.0f, 1.0f, true);
}

void AudioSystem::PlaySound(std::string_view name, bool isOgg) {
  const std::string address = Address(isOgg ? Constant::AudioOggAssetPath : Constant::AudioAssetPath, name);
  _resSystem->LoadAsync<engine::AudioClip>(address, [this](std::shared_ptr<const engine::AudioClip> clip) {
    if (clip) PlaySound(std::move(clip));
  });
}

void AudioSystem::PlaySound(std::shared_ptr<const engine::AudioClip> clip) {
  if (clip) PlayOneShot(Constant::AudioGroupSound, std::move(clip), 1.0f);
}

void AudioSystem::PlaySoundWithDebounce(std::string_view name, int channel) {
  // A channel the game does not name starts fresh, as the two named ones do.
  auto [last, inserted] = _soundPlayTime.try_emplace(channel, -1.0);
  (void)inserted;
  // After a sound accepted at 12.00, a request at 12.05 is dropped and one at 12.20 goes through.
  // Dropped requests leave the stored time alone, so a steady stream still sounds at intervals
  // instead of being silenced for good.
  if (_clock->Time() - last->second < DebounceTime) return;
  PlaySound(name, false);
  // The time is that of the request, not of the moment the clip has loaded or sounded. A request
  // that later finds all sources busy still closes the channel for the interval.
  last->second = _clock->Time();
}

void AudioSystem::PlayUISound(std::string_view name) {
  _resSystem->LoadAsync<engine::AudioClip>(Address(Constant::AudioAssetPath, name),
                                           [this](std::shared_ptr<const engine::AudioClip> clip) {
                                             if (clip) PlayUISound(std::move(clip));
                                           });
}

void AudioSystem::PlayUISound(std::shared_ptr<const engine::AudioClip> clip) {
  if (clip) PlayOneShot(Constant::AudioGroupUISound, std::move(clip), 1.0f);
}

// Covers all sources of the group, idle ones included, so sounds started later follow the switch
// too. An unknown group is ignored.
void AudioSystem::SetGroupMute(std::string_view groupName, bool muted) {
  if (const AudioGroup* group = FindGroup(groupName)) {
    for (const auto& source : group->AudioSources) source->SetMute(muted);
  }
}

void AudioSystem::MuteMusic(bool muted) {
  SetGroupMute(Constant::AudioGroupMusic, muted);
  // Saved even when the group has no sources yet; Initialize reads the value back and mutes the
  // pool to match.
  _saveSystem->SaveInt(AudioMusicMute, muted ? 1 : 0);
}

void AudioSystem::MuteSounds(bool muted) {
  SetGroupMute(Constant::AudioGroupSound, muted);
  SetGroupMute(Constant::AudioGroupUISound, muted);
  _saveSystem->SaveInt(AudioSoundsMute, muted ? 1 : 0);
}

// The save data is the one record of the switch, not the sources. A key that was never saved falls
// back to 0, and any value other than 1 counts as not muted.
bool AudioSystem::IsMusicMuted() const { return _saveSystem->LoadInt(AudioMusicMute, 0) == 1; }
bool AudioSystem::IsSoundsMuted() const { return _saveSystem->LoadInt(AudioSoundsMute, 0) == 1; }

void AudioSystem::SwitchToDefault() { _audioMixer->TransitionTo(_defaultSnapshot, 1.0f); }
void AudioSystem::SwitchToGameplay() { _audioMixer->TransitionTo(_gameplaySnapshot, 1.0f); }

}  // namespace stelvane
