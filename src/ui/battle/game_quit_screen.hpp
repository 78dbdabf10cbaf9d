#pragma once

#include <functional>
#include <string_view>

#include "ui/ui_screen.hpp"

namespace engine {
class Toggle;
}

namespace stelvane {

class AudioSystem;
class HapticSystem;
class UIButton;

struct GameQuitScreenData {
  std::function<void()> OnBackHome;
  std::function<void()> OnResume;
};

/// The pause menu over a running battle: switches for music, sounds and vibration, and the choice between
/// going home and playing on. Whoever opens it has paused the battle; it only reports the choice.
class GameQuitScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/GameQuitScreen";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  /// Playing on: resumes through the caller, then closes.
  void Close() override;

  void Describe(engine::Fields& fields) override;

 private:
  void BackHome();
  /// The first choice after a show wins; a second tap on the way out does nothing.
  bool TakeChoice();

  Ref<UIButton> _closeButton;
  Ref<UIButton> _homeButton;
  Ref<UIButton> _continueButton;
  // A switch that is on means the feature is off, as the labels beside them say.
  Ref<engine::Toggle> _musicToggle;
  Ref<engine::Toggle> _soundsToggle;
  Ref<engine::Toggle> _vibrationToggle;
  Injected<HapticSystem> _hapticSystem;
  Injected<AudioSystem> _audioSystem;
  GameQuitScreenData _screenData;
  bool _choiceMade = true;
};

}  // namespace stelvane
