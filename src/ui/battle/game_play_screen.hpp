#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/animation/tween.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Label;
class Log;
class RectTransform;
class SignalBus;
class Slider;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class GamePlaySystem;
class GameProcedureSystem;
class ImageFlicker;
class LocalizationSystem;
class MagicSystem;
class StageInfo;
class TrainingSystem;
class UIButton;
class UltimateSkillButton;

struct GamePlayScreenData {
  /// Not owned: the stage of the battle.
  const stelvane::StageInfo* StageInfo = nullptr;
};

/// The battle's heads-up display: the phase's progress bar under the stage's name, the quit key that pauses
/// the battle behind the pause menu, the ultimate's key, the running items and, in training, the income of
/// the training level. It changes the battle only through the procedure's pause, resume and way home and
/// the ultimate's release.
class GamePlayScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/GamePlayScreen";
  static constexpr float SlideSeconds = 0.3f;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  /// The top bar goes back where it hides, however far its slide had come, then the screen closes.
  void Close() override;

  /// In play again: a phase handler calls this instead of showing the open screen again.
  void ResetState() { _isPlayed = true; }
  /// The stage text for training level `stagePhaseId`, with the level-up mark flickering.
  void UpdateStageText(std::int32_t stagePhaseId);
  /// The ultimate's key, for the tutorial's pointer.
  engine::RectTransform* UUltimateSkillButton() const;

  bool IsPlayed() const { return _isPlayed; }
  bool IsPausedByQuit() const { return _pausedByQuit; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void WriteProgress();
  void WriteStageText(std::int32_t id);
  void LoadProfit(std::int32_t level);
  void QuitConfirm();
  void ResumeFromQuit();
  void OnReadyToDie();
  void OnRevived();
  void OnQuorathKilled();
  void OnQuorathHit();
  void OnUpgradeTrainingLevel();
  bool IsTraining() const;
  /// The quit menu was used with no battle procedure current (a training stage, or a screen left open).
  void ReportNoBattle() const;
  double Progress() const;

  Ref<engine::RectTransform> _top;
  Ref<engine::Slider> _hp;
  Ref<engine::Label> _hpText;
  Ref<engine::Label> _stageText;
  Ref<ImageFlicker> _upgradeMark;
  Ref<UIButton> _quitButton;
  Ref<UltimateSkillButton> _ultimateSkillButton;
  Ref<engine::GameObject> _trainingProfit;
  Ref<engine::Label> _txtProfit;
  Injected<GamePlaySystem> _gamePlaySystem{kOptional};
  Injected<GameProcedureSystem> _gameProcedureSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<TrainingSystem> _trainingSystem{kOptional};
  Injected<MagicSystem> _magicSystem{kOptional};
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Log> _log;
  engine::RectTransform* _rtfHp = nullptr;
  double _hpVal = 0;
  GamePlayScreenData _screenData;
  bool _isPlayed = false;
  std::int32_t _trainingLevel = 0;
  // Where the template keeps the top bar out of sight; every slide starts there and every close returns it.
  float _topHiddenY = 0;
  engine::Tween _slide;
  // Set from the quit key's pause until the battle resumes, so a second tap cannot pause twice.
  bool _pausedByQuit = false;
  // Profit answers for an earlier show or level are dropped.
  std::shared_ptr<int> _profitRequest = std::make_shared<int>(0);
};

}  // namespace stelvane
