/*
 * Turns a source's settings into calls on its device, keeping only voice handles for what it
 * started: one for its clip and a list for the overlapping one-shots. The setters here store the
 * value first, so it counts for later starts, then push it to the voices already running. Ended
 * one-shots linger in the list until Prune or Stop drops them. A null device marks a source that
 * was moved from; it does nothing and answers false.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.hpp"

namespace engine {

AudioSource::~AudioSource() {
  if (_device != nullptr) Stop();
}

// Taking the device and voice out of the other source keeps its destructor from stopping sounds
// that now belong to this one.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : _device(std::exchange(other._device, nullptr)),
      _clip(std::move(other._clip)),
      _group(other._group),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _muted(other._muted),
      _voice(std::exchange(other._voice, {})),
      _oneShots(std::move(other._oneShots)) {
  other._oneShots.clear();
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
  if (this != &other) {
    // Without this the voices started here would play on with no handle left to stop them.
    if (_device != nullptr) Stop();
    _device = std::exchange(other._device, nullptr);
    _clip = std::move(other._clip);
    _group = other._group;
    _volume = other._volume;
    _pitch = other._pitch;
    _loop = other._loop;
    _muted = other._muted;
    _voice = std::exchange(other._voice, {});
    _oneShots = std::move(other._oneShots);
    // Move assignment does not promise to leave the other vector empty, so it is emptied by hand.
    other._oneShots.clear();
  }
  return *this;
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_device == nullptr) return;
  _device->SetGain(_voice, Gain(1.0f), _muted);
  // A one-shot keeps its own scale: at volume 0.5, one started with scale 0.8 gets a gain of 0.4.
  for (const auto& shot : _oneShots) _device->SetGain(shot.voice, Gain(shot.scale), _muted);
}

void AudioSource::SetMute(bool muted) {
  _muted = muted;
  // SetGain carries gain and mute together, so setting the same volume again passes the new flag
  // to the voices.
  SetVolume(_volume);
}

void AudioSource::SetGroup(MixerGroupId group) {
  _group = group;
  if (_device == nullptr) return;
  _device->SetGroup(_voice, group);
  for (const auto& shot : _oneShots) _device->SetGroup(shot.voice, group);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  if (_device == nullptr) return;
  _device->SetPitch(_voice, pitch);
  for (const auto& shot : _oneShots) _device->SetPitch(shot.voice, pitch);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_device != nullptr) _device->SetLoop(_voice, loop);
}

void AudioSource::Play() {
  if (_device == nullptr) return;
  // Comes before the clip check, so playing after the clip was cleared still ends the old sound.
  _device->Stop(_voice);
  _voice = {};
  if (_clip == nullptr) return;
  _voice = _device->Start(
      _clip, {.group = _group, .gain = Gain(1.0f), .pitch = _pitch, .loop = _loop, .muted = _muted, .oneShot = false});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (_device == nullptr || clip == nullptr) return;
  Prune();
  const float scale = std::max(volumeScale, 0.0f);
  const VoiceHandle voice = _device->Start(
      clip, {.group = _group, .gain = Gain(scale), .pitch = _pitch, .loop = false, .muted = _muted, .oneShot = true});
  // An unset handle means no voice was granted; the shot is dropped, not queued.
  if (voice.IsSet()) _oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
  if (_device == nullptr) return;
  _device->Stop(_voice);
  _voice = {};
  for (const auto& shot : _oneShots) _device->Stop(shot.voice);
  _oneShots.clear();
}

void AudioSource::Pause() {
  if (_device == nullptr) return;
  _device->Pause(_voice);
  for (const auto& shot : _oneShots) _device->Pause(shot.voice);
}

void AudioSource::Resume() {
  if (_device == nullptr) return;
  _device->Resume(_voice);
  for (const auto& shot : _oneShots) _device->Resume(shot.voice);
}

bool AudioSource::IsPlaying() const {
  if (_device == nullptr) return false;
  Prune();
  if (_device->IsPlaying(_voice)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&](const OneShot& shot) { return _device->IsPlaying(shot.voice); });
}

// Can be true together with IsPlaying: a one-shot fired after Pause plays while the clip stays
// paused.
bool AudioSource::IsPaused() const {
  if (_device == nullptr) return false;
  if (_device->IsPaused(_voice)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&](const OneShot& shot) { return _device->IsPaused(shot.voice); });
}

// Needs a device, which both callers check first. Paused shots stay listed because Resume needs
// their handles.
void AudioSource::Prune() const {
  // Finished one-shots and those whose voice was taken by a newer sound.
  std::erase_if(_oneShots,
                [&](const OneShot& shot) { return !_device->IsPlaying(shot.voice) && !_device->IsPaused(shot.voice); });
}

}  // namespace engine
