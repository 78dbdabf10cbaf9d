#pragma once

#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class Toggle;
}

namespace stelvane {

namespace platform {
class Device;
}
class AudioSystem;
class GamePlaySystem;
class HapticSystem;
class SettingSwitch;
class UIButton;
struct ServiceSettings;

/// The home screen's settings: music, sounds, vibration, the bosses' voices and videos, the language picker and
/// the store page. Each switch is saved by the system that owns it as it changes; showing writes nothing.
class SettingScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Setting/SettingScreen";
  static constexpr std::string_view LanguageScreenName = "Setting/LanguageScreen";
  static constexpr std::string_view ApplicationId = "com.stelvane.game";

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

 private:
  Ref<UIButton> _closeButton;
  Ref<UIButton> _languageButton;
  Ref<UIButton> _rateUsButton;
  Ref<engine::Toggle> _musicToggle;
  Ref<engine::Toggle> _soundsToggle;
  Ref<engine::Toggle> _vibrationToggle;
  Ref<SettingSwitch> _characterVoiceSwitch;
  Ref<SettingSwitch> _killAnimationSwitch;
  Injected<HapticSystem> _hapticSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<GamePlaySystem> _gamePlaySystem;
  Injected<platform::Device> _device{kOptional};
  Injected<ServiceSettings> _settings{kOptional};
};

}  // namespace stelvane
