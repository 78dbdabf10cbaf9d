#include "framework/haptics/haptic_system.hpp"

#include "framework/save/save_system.hpp"
#include "platform/vibration.hpp"

namespace stelvane {

void HapticSystem::Initialize() { _helper = _vibration.Get(); }

bool HapticSystem::VibrationAvailable() { return _helper && _helper->Available(); }

bool HapticSystem::IsVibrationEnabled() const { return _saveSystem->LoadInt(VibrationSetting, 1) == 1; }

void HapticSystem::SetVibrationEnabled(bool enabled) { _saveSystem->SaveInt(VibrationSetting, enabled ? 1 : 0); }

void HapticSystem::VibrateLight() { Pulse(); }

void HapticSystem::VibrateHeavy() { Pulse(); }

void HapticSystem::Pulse() {
  if (!IsVibrationEnabled()) return;
  // Asked before every pulse: a motor may come and go (a controller unplugged).
  if (!VibrationAvailable()) return;
  _helper->Vibrate(PulseDuration, PulseAmplitude);
}

}  // namespace stelvane
