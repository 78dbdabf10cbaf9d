/*
 * Plays rumble pulses through SDL's haptic devices. Both public calls go through `Open`, which
 * searches on the first call and keeps the result, found or not, for the object's life.
 */
#include "platform/local/local_vibration.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace stelvane::platform {

LocalVibration::LocalVibration(engine::Log& log) : _log(log) {}

LocalVibration::~LocalVibration() {
  // The device has to be closed before its subsystem shuts down.
  if (_haptic) SDL_HapticClose(_haptic);
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool LocalVibration::Open() {
  // Devices are looked for once, when first needed: most desktops have none.
  if (_tried) return _haptic != nullptr;
  _tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    _log.Info("no vibration: {}", SDL_GetError());
    return false;
  }
  // Noted even if no device turns up, so the destructor still balances the initialization.
  _subsystem = true;
  for (int index = 0; index < SDL_NumHaptics() && !_haptic; ++index) {
    SDL_Haptic* haptic = SDL_HapticOpen(index);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      _haptic = haptic;
    } else {
      SDL_HapticClose(haptic);
    }
  }
  return _haptic != nullptr;
}

bool LocalVibration::Available() { return Open(); }

void LocalVibration::Vibrate(std::int64_t milliseconds, int amplitude) {
  if (!Open() || milliseconds <= 0) return;
  // Amplitude 128 gives about 0.5; zero and below are raised to 1/255.
  const float strength = static_cast<float>(std::clamp(amplitude, 1, 255)) / 255.f;
  // The cap of ten seconds also keeps the narrowing to 32 bits from wrapping.
  const auto length = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 10'000));
  if (SDL_HapticRumblePlay(_haptic, strength, length) != 0) _log.Warning("a vibration failed: {}", SDL_GetError());
}

}  // namespace stelvane::platform
