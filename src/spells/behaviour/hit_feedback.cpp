/*
 * Draws a random size, turn and sound for one hit and hands them to whichever of the two systems
 * is present.
 */
#include "spells/behaviour/hit_feedback.hpp"

#include <string>

#include "battle/effects/vfx_system.hpp"
#include "engine/core/random.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/constants/constant.hpp"

namespace stelvane {

void HitFeedback::Play(VFXSystem* vfxSystem, AudioSystem* audioSystem, engine::Random& random, glm::vec3 position) {
  const float scale = random.Range(MinScale, MaxScale);
  const int degrees = random.Range(-360, 360);
  if (vfxSystem) {
    vfxSystem->PlayEffect(EffectName, position, {scale, scale, 1.0f}, static_cast<float>(degrees), SortingLayer);
  }
  // Drawn even without an audio system, so every hit takes the same three draws from the
  // generator.
  const int sound = random.Range(0, static_cast<int>(Constant::HitSounds.size()));
  if (audioSystem) audioSystem->PlaySoundWithDebounce(Constant::HitSounds[sound], SoundChannel);
}

}  // namespace stelvane
