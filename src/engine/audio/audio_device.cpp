/*
 * Plays clips through OpenAL on a set of voices created when the device opens, or renders them
 * into the caller's memory in loopback. Start finds or makes the clip's buffer, takes a voice and
 * answers a handle, which the per-voice calls look up again through Find. Update has to be called
 * regularly: it advances the mixer, recycles finished voices, frees buffers of dead clips and
 * sends changed gains. If no output can be opened the context stays null and the calls do nothing
 * audible.
 */
#include "engine/audio/audio_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

// One OpenAL source and the sound now on it. The source is reused from sound to sound, and the
// generation tells them apart: a handle made at generation 1 no longer matches once Release has
// moved the voice to 2.
struct Voice {
  ALuint source = 0;
  std::uint32_t generation = 1;
  bool inUse = false;
  bool oneShot = false;
  std::uint64_t startedAt = 0;
  MixerGroupId group;
  float gain = 1.0f;
  bool muted = false;
  // Paused along with the whole device, to go on when it does.
  bool held = false;
  // The gain last sent to the source; -1 stands for none sent yet.
  float appliedGain = -1.0f;
  // Keeps the clip alive while it plays, and with it the clip's entry in `buffers`, so the buffer
  // is not deleted under the source.
  std::shared_ptr<const AudioClip> clip;
};

// Pitches are clamped to this range, so 0 or a negative value becomes 0.05 instead of reaching
// OpenAL.
constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 4.0f;
// A source's gain is capped at 1 unless told otherwise; groups may lift a sound above its own level.
constexpr float MaxSourceGain = 100.0f;

// Mono to stereo repeats each sample; stereo to mono averages the pair.
std::vector<std::int16_t> Relayout(std::span<const std::int16_t> samples, int from, int to) {
  std::vector<std::int16_t> out;
  if (from == 1 && to == 2) {
    out.reserve(samples.size() * 2);
    for (std::int16_t sample : samples) out.insert(out.end(), {sample, sample});
  } else {
    // Whatever is not 1 to 2 is treated as stereo to mono, so callers must pass two different
    // layouts of one or two channels.
    out.reserve(samples.size() / 2);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      // The sum is formed as int, so 30000 and 32000 give 62000 and then 31000 without overflowing
      // 16 bits.
      out.push_back(static_cast<std::int16_t>((samples[i] + samples[i + 1]) / 2));
    }
  }
  return out;
}

}  // namespace

// Owns the device, the context, the sources and the buffers. A null context means silent: there
// are then no voices, so Find answers null for any handle and the per-voice calls fall through.
struct AudioDevice::Impl {
  Log& log;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  int sampleRate = 0;
  int channels = 0;
  bool directChannels = false;
  bool canPause = false;
  bool paused = false;
  std::vector<Voice> voices;
  // Keyed by the clip's ownership, so a clip that dies and a new one at its address are never confused.
  std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
  // Numbers the sounds in the order they start, so TakeVoice can tell which is oldest.
  std::uint64_t starts = 0;
  // Set with the first dropped sound, so a full device warns once rather than for every sound
  // after it.
  bool warnedFull = false;

  explicit Impl(Log& log) : log(log) {}
  ~Impl() { Close(); }

  // Source and buffer calls act on the current context, which another device may have replaced
  // with its own, so this comes before any of them.
  void Bind() const {
    if (context != nullptr && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Finishes opening once `device` is set; on failure everything is undone and the device is silent.
  bool CreateContext(std::vector<ALCint> attributes, int voiceCount, int outputChannels) {
    channels = outputChannels;
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
      // Many loud sounds at once are squeezed under full scale instead of clipping.
      attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    }
    // OpenAL reads the attributes as pairs up to a zero, so the zero goes in after everything
    // else.
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
      channels = 0;
      // The device is closed here because Close returns at once when there is no context.
      alcCloseDevice(device);
      device = nullptr;
      return false;
    }
    Bind();
    alDistanceModel(AL_NONE);
    directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    canPause = alcIsExtensionPresent(device, "ALC_SOFT_pause_device");
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    sampleRate = frequency;
    for (int i = 0; i < std::max(voiceCount, 1); ++i) {
      ALuint source = 0;
      // Reading the error clears an older one, so the check below speaks only for alGenSources.
      alGetError();
      alGenSources(1, &source);
      // Running out of sources is not a failure: if 32 are asked for and the 25th is refused, the
      // device works with 24.
      if (alGetError() != AL_NO_ERROR) break;
      // Sounds of a 2D game sit on the listener: no distance, no direction.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
      alSourcef(source, AL_MAX_GAIN, MaxSourceGain);
      Voice voice;
      voice.source = source;
      voices.push_back(std::move(voice));
    }
    return true;
  }

  // The order matters: a buffer cannot be deleted while a source still uses it, a context should
  // not be current when destroyed, and a device is closed only after its context is gone.
  void Close() {
    if (context == nullptr) return;
    Bind();
    for (auto& voice : voices) {
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      alDeleteSources(1, &voice.source);
    }
    voices.clear();
    for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
  }

  // The voice list does not grow after opening, so the pointer holds until Close.
  Voice* Find(VoiceHandle handle) {
    if (handle.index < 0 || handle.index >= static_cast<int>(voices.size())) return nullptr;
    Voice& voice = voices[static_cast<std::size_t>(handle.index)];
    return voice.inUse && voice.generation == handle.generation ? &voice : nullptr;
  }

  ALint State(const Voice& voice) const {
    // If the query fails the voice counts as stopped and can be reclaimed.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
  }

  // Frees the voice for another sound. Taking the buffer off the source allows it to be deleted
  // later, and the new generation makes every handle to the old sound stale.
  void Release(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
    voice.inUse = false;
    voice.held = false;
    ++voice.generation;
  }

  void ReleaseFinished() {
    // Voices come before buffers: releasing one drops its hold on the clip, so a clip that nobody
    // else holds expires in time for the sweep below, with its buffer already detached.
    for (auto& voice : voices) {
      if (voice.inUse && State(voice) == AL_STOPPED) Release(voice);
    }
    // Buffers of clips that nobody holds any more.
    std::erase_if(buffers, [](auto& entry) {
      if (!entry.first.expired()) return false;
      alDeleteBuffers(1, &entry.second);
      return true;
    });
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // A clip is uploaded once and its buffer shared by all voices playing it.
    if (auto found = buffers.find(clip); found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // Every clip is laid out as the output is and played on direct channels, so a sound reaches each
    // speaker at the level it was made at, mono or stereo alike.
    std::span<const std::int16_t> samples = clip->Samples();
    std::vector<std::int16_t> converted;
    int layout = clip->Channels();
    // Without direct channels the clip goes up in its own layout and OpenAL maps it to the
    // speakers.
    if (directChannels && layout != channels) {
      converted = Relayout(samples, layout, channels);
      samples = converted;
      layout = channels;
    }
    alBufferData(buffer, layout == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      // Nothing is remembered on failure, so the next Start of the same clip tries again. Zero is
      // never the name of a real buffer, so it can stand for failure.
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip, buffer);
    return buffer;
  }

  // Takes a free or finished voice if there is one, and otherwise cuts off the one-shot that
  // started first: among one-shots started 7th and 4th and a loop started 2nd, the 4th goes. Null
  // means that every voice holds a sound that is not a one-shot.
  Voice* TakeVoice() {
    for (auto& voice : voices) {
      if (!voice.inUse) return &voice;
      if (State(voice) == AL_STOPPED) {
        Release(voice);
        return &voice;
      }
    }
    Voice* oldest = nullptr;
    for (auto& voice : voices) {
      if (voice.oneShot && (oldest == nullptr || voice.startedAt < oldest->startedAt)) oldest = &voice;
    }
    if (oldest != nullptr) Release(*oldest);
    return oldest;
  }

  void ApplyGain(Voice& voice, const Mixer& mixer) {
    // The voice's own level times its group's: 0.5 in a group at 2.0 plays at 1.0. Muting sends 0
    // but leaves the voice's level as it was.
    const float gain = voice.muted ? 0.0f : voice.gain * mixer.EffectiveGain(voice.group);
    // Update comes through here for every voice in use, so an unchanged gain costs no OpenAL call.
    if (gain == voice.appliedGain) return;
    alSourcef(voice.source, AL_GAIN, gain);
    voice.appliedGain = gain;
  }
};

// Both ways of opening start from here with an Impl that has no context yet, so the device is
// silent until CreateContext succeeds.
AudioDevice::AudioDevice(Log& log, std::unique_ptr<Impl> impl) : _mixer(log), _impl(std::move(impl)) {}

AudioDevice::AudioDevice(Log& log, AudioDeviceOptions options) : AudioDevice(log, std::make_unique<Impl>(log)) {
  // A null name asks OpenAL for the default output.
  const char* name = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
  _impl->device = alcOpenDevice(name);
  // The speaker layout of a real output is the system's; clips are laid out for stereo.
  if (_impl->device == nullptr || !_impl->CreateContext({}, options.voices, 2)) {
    log.Warning("No sound output{}{}: the game runs silent", name ? " named " : "", options.deviceName);
  }
}

std::unique_ptr<AudioDevice> AudioDevice::Loopback(Log& log, int sampleRate, int channels, int voices) {
  std::unique_ptr<AudioDevice> result(new AudioDevice(log, std::make_unique<Impl>(log)));
  Impl& impl = *result->_impl;
  impl.loopback = true;
  const ALCint layout = channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
  // No device exists yet, so the extension is looked up on null. The loopback functions are called
  // only when it is present.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) impl.device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (impl.device != nullptr && !alcIsRenderFormatSupportedSOFT(impl.device, sampleRate, layout, ALC_FLOAT_SOFT)) {
    alcCloseDevice(impl.device);
    impl.device = nullptr;
  }
  if (impl.device == nullptr ||
      !impl.CreateContext({ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                           sampleRate, ALC_HRTF_SOFT, ALC_FALSE},
                          voices, channels == 1 ? 1 : 2)) {
    log.Warning("No loopback sound output at {} Hz: the game runs silent", sampleRate);
  }
  return result;
}

// Defined here because the unique_ptr can destroy Impl only where its full definition is known.
AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsSilent() const { return _impl->context == nullptr; }
bool AudioDevice::IsLoopback() const { return _impl->loopback; }
int AudioDevice::SampleRate() const { return _impl->sampleRate; }
int AudioDevice::Channels() const { return _impl->channels; }
bool AudioDevice::IsPaused() const { return _impl->paused; }
int AudioDevice::VoiceCount() const { return static_cast<int>(_impl->voices.size()); }

void AudioDevice::Update(float unscaledSeconds) {
  // The mixer moves on even when silent, and before the gains are applied, so the voices get this
  // update's levels.
  _mixer.Update(unscaledSeconds);
  if (IsSilent()) return;
  _impl->Bind();
  _impl->ReleaseFinished();
  for (auto& voice : _impl->voices) {
    if (voice.inUse) _impl->ApplyGain(voice, _mixer);
  }
}

void AudioDevice::SetPaused(bool paused) {
  Impl& impl = *_impl;
  if (IsSilent() || impl.paused == paused) return;
  impl.Bind();
  impl.paused = paused;
  // The voices are held one by one, so every kind of output stops at once and resumes where it was; a real
  // output also stops mixing altogether.
  for (auto& voice : impl.voices) {
    // Only voices that are playing are marked as held. One that a caller had paused before is left
    // unmarked, so it stays paused when the device goes on.
    if (paused && voice.inUse && impl.State(voice) == AL_PLAYING) {
      alSourcePause(voice.source);
      voice.held = true;
    } else if (!paused && voice.held) {
      alSourcePlay(voice.source);
      voice.held = false;
    }
  }
  if (impl.canPause && !impl.loopback) {
    if (paused) {
      alcDevicePauseSOFT(impl.device);
    } else {
      alcDeviceResumeSOFT(impl.device);
    }
  }
}

void AudioDevice::Render(std::span<float> interleaved) {
  // A silent device may have 0 channels; counting at least one avoids a division by zero.
  const auto channels = static_cast<std::size_t>(std::max(_impl->channels, 1));
  const std::size_t frames = interleaved.size() / channels;
  if (IsSilent() || !_impl->loopback || frames == 0) {
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    return;
  }
  alcRenderSamplesSOFT(_impl->device, interleaved.data(), static_cast<ALCsizei>(frames));
  // Samples that do not fill a frame are zeroed: a stereo span of 7 gets 3 rendered frames, and
  // the seventh value becomes 0.
  std::fill(interleaved.begin() + static_cast<std::ptrdiff_t>(frames * channels), interleaved.end(), 0.0f);
}

VoiceHandle AudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (IsSilent() || clip == nullptr) return {};
  Impl& impl = *_impl;
  impl.Bind();
  // The buffer comes before the voice, so a clip that cannot be uploaded does not cut off another
  // sound.
  const ALuint buffer = impl.BufferFor(clip);
  if (buffer == 0) {
    impl.log.Error("An audio clip of {} frames could not be handed to the sound device", clip->Frames());
    return {};
  }
  Voice* voice = impl.TakeVoice();
  if (voice == nullptr) {
    if (!impl.warnedFull) {
      impl.log.Warning("All {} voices hold looping or music sounds; further sounds are dropped", VoiceCount());
      impl.warnedFull = true;
    }
    return {};
  }
  voice->inUse = true;
  voice->oneShot = settings.oneShot;
  voice->startedAt = ++impl.starts;
  voice->group = settings.group;
  voice->gain = std::max(settings.gain, 0.0f);
  voice->muted = settings.muted;
  // Forgets what the previous sound on this source was given, so ApplyGain sends the new gain even
  // if it is the same.
  voice->appliedGain = -1.0f;
  voice->clip = clip;
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice->source, AL_PITCH, std::clamp(settings.pitch, MinPitch, MaxPitch));
  alSourcei(voice->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  if (impl.directChannels) alSourcei(voice->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // Set before playing, so the sound does not begin at the level of the one before it.
  impl.ApplyGain(*voice, _mixer);
  alSourcePlay(voice->source);
  // On a paused device the new sound is started and paused at once. Being held, it begins in
  // earnest when SetPaused lets the device go on.
  if (impl.paused) {
    alSourcePause(voice->source);
    voice->held = true;
  }
  // The voice's place in the list is its index; together with the generation it names this one
  // sound.
  return {static_cast<int>(voice - impl.voices.data()), voice->generation};
}

void AudioDevice::Stop(VoiceHandle handle) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    _impl->Release(*voice);
  }
}

void AudioDevice::Pause(VoiceHandle handle) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    // Makes the pause the caller's own: a voice held by the device loses its mark and stays paused
    // when the device resumes.
    voice->held = false;
    if (_impl->State(*voice) == AL_PLAYING) alSourcePause(voice->source);
  }
}

void AudioDevice::Resume(VoiceHandle handle) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    // Playing a source that already plays would restart it from the beginning, so only a paused
    // one goes on.
    if (_impl->State(*voice) != AL_PAUSED) return;
    if (_impl->paused) {
      voice->held = true;  // Goes on with the device.
    } else {
      alSourcePlay(voice->source);
    }
  }
}

bool AudioDevice::IsPlaying(VoiceHandle handle) const {
  Voice* voice = _impl->Find(handle);
  if (voice == nullptr) return false;
  _impl->Bind();
  // A held voice counts as playing although its source is paused, so pausing the device does not
  // make sounds look finished.
  return voice->held || _impl->State(*voice) == AL_PLAYING;
}

bool AudioDevice::IsPaused(VoiceHandle handle) const {
  Voice* voice = _impl->Find(handle);
  if (voice == nullptr) return false;
  _impl->Bind();
  // The counterpart of IsPlaying: true only for a pause made through Pause, not for one that came
  // with the device.
  return !voice->held && _impl->State(*voice) == AL_PAUSED;
}

void AudioDevice::SetGain(VoiceHandle handle, float gain, bool muted) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    voice->gain = std::max(gain, 0.0f);
    voice->muted = muted;
    // Applied at once rather than at the next Update, so a change is heard without delay.
    _impl->ApplyGain(*voice, _mixer);
  }
}

void AudioDevice::SetGroup(VoiceHandle handle, MixerGroupId group) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    voice->group = group;
    _impl->ApplyGain(*voice, _mixer);
  }
}

void AudioDevice::SetPitch(VoiceHandle handle, float pitch) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    alSourcef(voice->source, AL_PITCH, std::clamp(pitch, MinPitch, MaxPitch));
  }
}

void AudioDevice::SetLoop(VoiceHandle handle, bool loop) {
  if (Voice* voice = _impl->Find(handle)) {
    _impl->Bind();
    // The one-shot flag stays as Start set it, and that flag alone decides whether TakeVoice may
    // cut the sound off.
    alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

}  // namespace engine
