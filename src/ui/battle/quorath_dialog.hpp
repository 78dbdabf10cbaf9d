#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/ui_screen.hpp"

namespace engine {
class FrameClock;
class GameObject;
class Label;
class SkeletonAnimation;
class SkeletonLibrary;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class QuorathView;
class StageSystem;
class UIButton;

struct QuorathDialogScreenData {
  std::int32_t QuorathVideoId = 0;
  /// The lines in order, at least one.
  std::vector<std::int32_t> DialogIds;
  bool ShowFrame = false;
  std::function<void()> OnClosed;
};

/// The Quorath speaks: its video beside a speech box whose lines a tap moves on. A tap right after a line
/// appeared is not taken, so a tap meant for the battle does not skip the first words. The caller goes on
/// with the battle when the dialog closes.
class QuorathDialog final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/QuorathDialog";
  static constexpr std::string_view DialogTextPrefix = "Dialog_{0}";
  /// Seconds of game time before a tap moves past a line.
  static constexpr float ClickInterval = 0.35f;
  static constexpr std::string_view QuorathRigAddress = "GamePlay/Quoraths/{0}/quorath_{0}.rig";

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;

  int TextIndex() const { return _textIndex; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void Next();
  void ShowLine();
  /// The stage's Quorath in person, standing in until its video has a picture.
  void ShowFigure();

  Ref<UIButton> _button;
  Ref<QuorathView> _quorathView;
  Ref<engine::Label> _txtDialog;
  Ref<engine::SkeletonAnimation> _quorathFigure;
  std::vector<Ref<engine::GameObject>> _frameObjs;
  QuorathDialogScreenData _viewData;
  int _textIndex = 0;
  bool _isStarted = false;
  float _interval = 0;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::FrameClock> _clock;
  Injected<engine::SkeletonLibrary> _rigs{kOptional};
  Injected<StageSystem> _stageSystem{kOptional};
  int _figureQuorathId = 0;
};

}  // namespace stelvane
