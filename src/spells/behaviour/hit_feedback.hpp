#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Random;
}

namespace stelvane {

class AudioSystem;
class VFXSystem;

/// What every spell shows and plays where it strikes: a spark of random size and turn on the default
/// sorting layer, and one of the hit sounds on the spells' debounce channel, so that a volley landing in
/// one frame is heard once. Either system may be missing; its part is then skipped.
struct HitFeedback {
  static constexpr const char* EffectName = "Hit";
  static constexpr const char* SortingLayer = "Default";
  static constexpr int SoundChannel = 2;
  static constexpr float MinScale = 0.5f;
  static constexpr float MaxScale = 1.2f;

  static void Play(VFXSystem* vfxSystem, AudioSystem* audioSystem, engine::Random& random, glm::vec3 position);
};

}  // namespace stelvane
