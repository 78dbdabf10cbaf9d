#pragma once

#include <array>

#include "engine/animation/sequence.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class Toggle;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class CodexSystem;
class CurrencyBoard;
class CurrencySystem;
class HapticSystem;
class HomePanel;
class MagicPanel;
class MagicSystem;
class RedPointSystem;
class RewardSystem;
class StageSystem;
class UIButton;
struct GlobalSetting;

/// Home: the full screen behind everything between battles. Three tabs (home, spells, codex) over a shared top
/// with the balances and the settings button. Its edge groups slide in when it is shown and out before it closes,
/// and the tutorials wait for the slide to settle before they point at anything.
class MainScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "Main/MainScreen";
  static constexpr std::string_view SettingScreen = "Setting/SettingScreen";
  static constexpr float AnimationTime = 0.5f;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  /// Slides the groups out, and only then hands the screen to the manager to close.
  void Close() override;

  /// False from the start of each show until its slide-in has ended.
  bool IsReady() const { return _isReady; }
  engine::RectTransform* MagicTabRectTransform() const { return _magicTabRectTransform; }
  bool IsMagicPanelActive() const;
  engine::RectTransform* FirstPrimaryMagic() const;
  engine::RectTransform* TrainingButton() const;

  void Describe(engine::Fields& fields) override;

 private:
  /// One edge group and the two places it slides between. The template places it at its outer place; the
  /// inner place is the mirror of that about its anchor.
  struct SlideGroup {
    Ref<engine::RectTransform> rect;
    bool vertical = true;
    float outer = 0;
  };

  /// Slides every group to its inner (`in`) or outer place from wherever it is now, so that a slide cut short
  /// by a hide or a close never shifts where the groups come to rest.
  void Slide(bool in, std::function<void()> onComplete);
  void KillSlide();
  void OnHomeToggle(bool isOn);
  void OnMagicToggle(bool isOn);
  void OnCodexToggle(bool isOn);
  void ClickFeedback();

  Ref<engine::RectTransform> _top;
  Ref<engine::RectTransform> _bottom;
  Ref<engine::RectTransform> _homBottom;
  Ref<engine::RectTransform> _left;
  Ref<engine::RectTransform> _right;
  Ref<engine::RectTransform> _center;
  Ref<CurrencyBoard> _goldBoard;
  Ref<CurrencyBoard> _gemBoard;
  Ref<UIButton> _settingButton;
  Ref<engine::Label> _txtConsumeSp;
  Ref<HomePanel> _homePanel;
  Ref<MagicPanel> _magicPanel;
  Ref<engine::GameObject> _codexPanel;
  Ref<engine::Toggle> _homeToggle;
  Ref<engine::Toggle> _magicToggle;
  Ref<engine::Toggle> _codexToggle;
  Ref<engine::GameObject> _bg;
  Ref<engine::GameObject> _magicRedPoint;

  Injected<CurrencySystem> _currencySystem;
  Injected<StageSystem> _stageSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<RewardSystem> _rewardSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<HapticSystem> _hapticSystem;
  Injected<MagicSystem> _magicSystem;
  Injected<engine::TweenRunner> _tweens;

  bool _isReady = false;
  bool _closing = false;
  std::array<SlideGroup, 6> _groups;
  engine::Sequence _slide;
  engine::RectTransform* _magicTabRectTransform = nullptr;
};

}  // namespace stelvane
