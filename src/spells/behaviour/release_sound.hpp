#pragma once

#include <string_view>

namespace stelvane {

class AudioSystem;

/// The sound a spell makes as it acts, on a channel of its own so that it neither cuts nor is cut by the hit
/// sounds, and held back like them when it would repeat within the debounce time. No sound is named, or no
/// sound system is there: nothing plays.
struct ReleaseSound {
  static constexpr int Channel = 3;
  static void Play(AudioSystem* audioSystem, std::string_view name);
};

}  // namespace stelvane
