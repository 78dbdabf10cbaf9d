#pragma once

#include <cstdint>
#include <string_view>

#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"

namespace stelvane::platform {
class Vibration;
}

namespace stelvane {

class SaveSystem;

/// A short vibration pulse on hits, kills and interface clicks, behind the settings screen's switch. A
/// device without a vibration motor simply gets no pulse.
class HapticSystem final : public engine::Initializable {
 public:
  static constexpr std::string_view VibrationSetting = "vibration_enabled";
  static constexpr std::int64_t PulseDuration = 10;
  static constexpr std::int32_t PulseAmplitude = 255;

  /// Takes hold of the device's motor, when it has one.
  void Initialize() override;

  bool VibrationAvailable();
  /// On unless the player switched it off.
  bool IsVibrationEnabled() const;
  void SetVibrationEnabled(bool enabled);

  void VibrateLight();
  /// The same pulse as the light one.
  void VibrateHeavy();

 private:
  void Pulse();

  Injected<SaveSystem> _saveSystem;
  Injected<platform::Vibration> _vibration{kOptional};
  platform::Vibration* _helper = nullptr;
};

}  // namespace stelvane
