#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"

namespace stelvane {

/// One kind of sound: a mixer group and the small pool of sources that play on it. The pool bounds how
/// many sounds of the kind play at once; a request that finds every source busy is dropped.
struct AudioGroup {
  std::string GroupName;
  std::int32_t PoolSize = 0;
  std::vector<std::unique_ptr<engine::AudioSource>> AudioSources;

  /// The first source, in pool order, that is not playing; null when all are.
  engine::AudioSource* GetIdleAudioSource() const {
    for (const auto& source : AudioSources) {
      if (source && !source->IsPlaying()) return source.get();
    }
    return nullptr;
  }
};

}  // namespace stelvane
