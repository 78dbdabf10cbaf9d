#pragma once

#include <cstdint>
#include <string_view>

#include "framework/engine_names.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace stelvane {

class GameProcedureSystem;
class ImageFlicker;
class LocalizationSystem;
class UIButton;

struct TrainingEndScreenData {
  /// The level this training reached.
  std::int32_t CurrentLevel = 0;
  /// The best level before this training.
  std::int32_t LatestMaxLevel = 0;
  /// The gold per minute of the best level after this training.
  double ProfitPerHour = 0;
};

/// The training result: the level reached against the best, a flickering mark for a new best, and the income
/// rate that the best level pays. A tap anywhere goes home, once the first half second has passed, so that a
/// tap meant for the battle does not skip it.
class TrainingEndScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Training/TrainingEndScreen";
  static constexpr float TapLockSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;
  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;

  void Tap();

 private:
  std::string LevelText(std::int32_t level) const;

  Ref<UIButton> _tapToContinue;
  Ref<engine::Label> _txtDesc;
  Ref<engine::Label> _txtProfitPerMin;
  Ref<engine::GameObject> _unchangedState1;
  Ref<engine::Label> _txtCurrentLevel1;
  Ref<engine::GameObject> _unchangedState2;
  Ref<engine::Label> _txtCurrentLevel2;
  Ref<engine::Label> _txtBestLevel;
  Ref<engine::GameObject> _changedState;
  Ref<engine::Label> _txtNewLevel;
  Ref<engine::Label> _txtMaxLevel;
  Ref<ImageFlicker> _upgradeMark;
  Injected<GameProcedureSystem> _gameProcedureSystem;
  Injected<LocalizationSystem> _localizationSystem;

  TrainingEndScreenData _screenData;
  Ref<engine::CanvasGroup> _upgradeMarkGroup;
};

}  // namespace stelvane
