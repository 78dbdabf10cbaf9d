#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/tween.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class GameObject;
class Label;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class CurrencyBoard;
class CurrencySystem;
class LocalizationSystem;
class PrivilegeSystem;
class StageSystem;
class UIButton;
struct GlobalSetting;

struct ReviveScreenData {
  /// Revives already used in this battle, from 0.
  std::int32_t ReviveCount = 0;
  std::function<void()> OnRevived;
  std::function<void()> OnClosed;
};

/// The offer made when the Stelvane falls: revive for a rewarded video, for gems or free by privilege, before
/// a short countdown runs out. Exactly one answer reaches the caller: a revive or the loss, whichever comes
/// first. The countdown stands while a video plays or the shop opened from here is up.
class ReviveScreen final : public UIScreen {
 public:
  static constexpr std::string_view ScreenName = "GamePlay/ReviveScreen";
  /// Seconds of the countdown.
  static constexpr float Cd = 5;
  /// The ad scene that analytics files these videos under.
  static constexpr std::int32_t AdScene = 4;

  void OnInit(const ScreenData& data) override;
  void OnShow(const ScreenData& data) override;
  void OnHide(const ScreenData& data) override;
  /// Declining, or the countdown's end: the battle is lost.
  void Close() override;

  bool IsCountingDown() const { return _cdTween.IsPlaying(); }

  void Describe(engine::Fields& fields) override;

 private:
  void StartCountdown();
  void ShowOffer();
  void ReviveByVideo();
  void OnVideoRewarded(std::uint32_t show);
  void ReviveByGems();
  void ReviveByPrivilege();
  /// Marks the offer answered; false when it already was.
  bool Decide();
  void Revived(int reviveType);
  Routine ResumeAfterVideo(std::uint32_t show);
  Routine ResumeAfterShop(std::uint32_t show);
  void ResumeCountdown(std::uint32_t show);

  Ref<CurrencyBoard> _gemBar;
  Ref<engine::Label> _countdownText;
  Ref<engine::Label> _gemCostText;
  Ref<engine::GameObject> _buttonPanel;
  Ref<UIButton> _freeButton;
  Ref<UIButton> _costButton;
  Ref<UIButton> _closeButton;
  Ref<UIButton> _vipButton;
  ReviveScreenData _viewData;
  engine::Tween _cdTween;
  Injected<GlobalSetting> _globalSetting;
  Injected<CurrencySystem> _currencySystem;
  Injected<AdSystem> _adSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<PrivilegeSystem> _privilegeSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<StageSystem> _stageSystem;
  Injected<engine::TweenRunner> _tweens;
  // Counts the shows, so that a late answer meant for an earlier offer is not taken for this one.
  std::uint32_t _show = 0;
  bool _decided = true;
};

}  // namespace stelvane
