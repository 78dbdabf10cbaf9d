/*
 * Plays the named release sound through the audio system, on the struct's own channel.
 */
#include "spells/behaviour/release_sound.hpp"

#include "framework/audio/audio_system.hpp"

namespace stelvane {

void ReleaseSound::Play(AudioSystem* audioSystem, std::string_view name) {
  if (audioSystem && !name.empty()) audioSystem->PlaySoundWithDebounce(name, Channel);
}

}  // namespace stelvane
