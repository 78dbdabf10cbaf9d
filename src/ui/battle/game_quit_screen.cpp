/*
 * Binds three switches to the audio and haptic systems and reports at most one choice per show
 * through the opener's two callbacks. The close and continue buttons both run Close, which
 * resumes, while the home button runs BackHome. Whichever comes first takes the choice and empties
 * the record.
 */
#include "ui/battle/game_quit_screen.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void GameQuitScreen::Describe(engine::Fields& fields) {
  fields.Object("closeButton", _closeButton);
  fields.Object("homeButton", _homeButton);
  fields.Object("continueButton", _continueButton);
  fields.Object("musicToggle", _musicToggle);
  fields.Object("soundsToggle", _soundsToggle);
  fields.Object("vibrationToggle", _vibrationToggle);
}

void GameQuitScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
  if (_continueButton) _continueButton->AddClickListener([this] { Close(); });
  if (_homeButton) _homeButton->AddClickListener([this] { BackHome(); });
  if (_musicToggle) _musicToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _audioSystem->MuteMusic(on); });
  if (_soundsToggle)
    _soundsToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _audioSystem->MuteSounds(on); });
  if (_vibrationToggle) {
    // Inverted, because this call takes enabled where the two audio calls take muted.
    _vibrationToggle->OnValueChanged().Add(GetHandle(), [this](bool on) { _hapticSystem->SetVibrationEnabled(!on); });
  }
}

void GameQuitScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  const auto* record = DataAs<GameQuitScreenData>(data);
  if (!record) return;
  _screenData = *record;
  // Opens the choice only once a record has arrived. The flag starts out true, so a Close before
  // that runs no callback.
  _choiceMade = false;
  if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(_audioSystem->IsMusicMuted());
  if (_soundsToggle) _soundsToggle->SetIsOnWithoutNotify(_audioSystem->IsSoundsMuted());
  if (_vibrationToggle) {
    const bool available = _hapticSystem->VibrationAvailable();
    _vibrationToggle->GetGameObject().SetActive(available);
    if (available) _vibrationToggle->SetIsOnWithoutNotify(!_hapticSystem->IsVibrationEnabled());
  }
}

bool GameQuitScreen::TakeChoice() {
  if (_choiceMade) return false;
  _choiceMade = true;
  return true;
}

void GameQuitScreen::BackHome() {
  if (!TakeChoice()) return;
  // Moved out first: going home may close this screen from inside the call.
  auto backHome = std::move(_screenData.OnBackHome);
  _screenData = {};
  if (backHome) backHome();
  // The base close is enough, as the choice is taken and nothing is left to resume.
  UIScreen::Close();
}

void GameQuitScreen::Close() {
  // If going home closes this screen from inside its callback, the choice is already spent, so the
  // battle is not resumed on the way out.
  if (TakeChoice()) {
    auto resume = std::move(_screenData.OnResume);
    _screenData = {};
    if (resume) resume();
  }
  UIScreen::Close();
}

}  // namespace stelvane
