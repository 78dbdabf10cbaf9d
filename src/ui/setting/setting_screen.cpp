/*
 * Connects the settings controls to the systems that hold the values. OnInit adds the listeners,
 * which pass each change straight to the audio, haptic or gameplay system; OnShow goes the other
 * way and copies the current values into the controls. The screen keeps no setting of its own, so
 * a value changed elsewhere appears at the next show.
 */
#include "ui/setting/setting_screen.hpp"

#include <string>

#include "battle/gameplay/game_play_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/constants/service_settings.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "platform/device.hpp"
#include "ui/setting/setting_switch.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void SettingScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("languageButton", _languageButton);
  fields.Object("rateUsButton", _rateUsButton);
  fields.Object("musicToggle", _musicToggle);
  fields.Object("soundsToggle", _soundsToggle);
  fields.Object("vibrationToggle", _vibrationToggle);
  fields.Object("characterVoiceSwitch", _characterVoiceSwitch);
  fields.Object("killAnimationSwitch", _killAnimationSwitch);
}

void SettingScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_languageButton)
    _languageButton->AddClickListener([this] { GetUISystem().ShowScreen(LanguageScreenName, UITier::TierB); });
  if (_rateUsButton) {
    _rateUsButton->AddClickListener([this] {
      // Both services are optional injections and are tested at the tap; without either one the
      // button does nothing.
      if (_device && _settings) _device->OpenUrl(_settings->StorePageUrl(std::string(ApplicationId)));
    });
  }
  // A toggle that is on stands for the feature being off.
  if (_musicToggle) _musicToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _audioSystem->MuteMusic(on); });
  if (_soundsToggle)
    _soundsToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _audioSystem->MuteSounds(on); });
  if (_vibrationToggle) {
    // The haptic system takes enabled rather than muted, so the value is turned round: a toggle
    // switched on sends false.
    _vibrationToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _hapticSystem->SetVibrationEnabled(!on); });
  }
  if (_characterVoiceSwitch) {
    // The two switches are not inverted as the toggles are: on means that the voices are enabled
    // or the animation is shown.
    _characterVoiceSwitch->OnSwitch.Add(GetHandle(),
                                        [this](bool on) { _gamePlaySystem->SetCharacterVoiceEnabled(on); });
  }
  if (_killAnimationSwitch) {
    _killAnimationSwitch->OnSwitch.Add(GetHandle(), [this](bool on) { _gamePlaySystem->SetKillAnimationShown(on); });
  }
}

void SettingScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  // Set without notifying, or showing the screen would run the listeners from OnInit and write the
  // values back to their systems.
  if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(_audioSystem->IsMusicMuted());
  if (_soundsToggle) _soundsToggle->SetIsOnWithoutNotify(_audioSystem->IsSoundsMuted());
  if (_vibrationToggle) {
    const bool available = _hapticSystem->VibrationAvailable();
    // The toggle is hidden where vibration is not available, and its value is then left alone.
    // Availability is asked at each show, so a hidden toggle can come back.
    _vibrationToggle->GetGameObject().SetActive(available);
    if (available) _vibrationToggle->SetIsOnWithoutNotify(!_hapticSystem->IsVibrationEnabled());
  }
  if (_characterVoiceSwitch) _characterVoiceSwitch->SetOn(_gamePlaySystem->IsCharacterVoiceEnabled());
  if (_killAnimationSwitch) _killAnimationSwitch->SetOn(_gamePlaySystem->IsKillAnimationShown());
}

}  // namespace stelvane
