#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/tween.hpp"
#include "ui/ui_screen.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Transform;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AdSystem;
class AnalysisSystem;
class GameProcedureSystem;
class LocalizationSystem;
class QuorathView;
class RewardSystem;
class Scoreboard;
class StageInfo;
class UIButton;

/// What the won and the lost screens share: the Quorath's video, the reward revealed step by step, and a
/// video that multiplies it by the value under the scoreboard's pointer. The procedure has paid the base
/// reward already; the screen pays only what the video adds, then opens the fly-in and goes home.
class GameResultScreen : public UIScreen {
 public:
  /// The ad scene that analytics files these videos under.
  static constexpr std::int32_t AdScene = 1;
  /// The scene of the gem report for the extra gems.
  static constexpr std::int32_t GemScene = 2;
  /// Real seconds between the multiplied reward and the fly-in.
  static constexpr float ClaimDelay = 1;

  void OnInit(const ScreenData& data) override;

  /// The multiplier last shown.
  int LastScore() const { return _lastScore; }

  void Describe(engine::Fields& fields) override;

 protected:
  struct Reward {
    const StageInfo* Stage = nullptr;
    double Gold = 0;
    /// None on the lost screen, which pays no gems.
    std::optional<double> Gem;
  };

  /// Starts a show with the record's reward, the video to show and the reveal.
  void Begin(const Reward& reward, std::optional<std::int32_t> videoId);
  /// Inside the reveal, as the reward panel appears.
  virtual void OnRewardShown() {}
  /// The procedure's way home.
  virtual void GoHome(bool multiplied) = 0;

  void Update() override;

  Ref<engine::Label> _txtGold;
  Ref<engine::Label> _txtGem;
  Ref<engine::Transform> _goldIcon;
  Ref<engine::Transform> _gemIcon;
  Injected<GameProcedureSystem> _gameProcedureSystem;

 private:
  Routine Reveal();
  void WriteAmounts(int multiplier);
  void Claim();
  void OnVideoRewarded(std::uint32_t show);
  void Continue();
  void FlyInAndGoHome(double gold, std::optional<double> gem, bool multiplied);
  void Fade(engine::Image* image, float to);
  void Fade(engine::CanvasGroup* group, float to);

  Ref<QuorathView> _quorathView;
  Ref<UIButton> _continueBtn;
  Ref<UIButton> _claimBtn;
  Ref<engine::Label> _txtClaim;
  Ref<Scoreboard> _scoreBoard;
  Ref<engine::Image> _imgMask;
  Ref<engine::RectTransform> _rtfTitle;
  Ref<engine::Image> _txtTitle;
  Ref<engine::CanvasGroup> _cgQuorath;
  Ref<engine::RectTransform> _rtfQuorath;
  Ref<engine::Image> _imgBg;
  Ref<engine::CanvasGroup> _cgRewardTitle;
  Ref<engine::CanvasGroup> _cgRewardPanel;
  Ref<engine::CanvasGroup> _cgScoreBoard;
  Ref<engine::RectTransform> _rtfScoreBoard;
  Ref<engine::RectTransform> _rtfClaimButton;
  Ref<engine::RectTransform> _rtfContinueButton;
  Ref<engine::CanvasGroup> _cgClaimButton;
  Ref<engine::CanvasGroup> _cgContinueButton;
  int _lastScore = 0;
  Reward _reward;
  // Counts the shows, so that a video's late reward is not taken for a later result.
  std::uint32_t _show = 0;
  // Set once the player has chosen, by the video or by continuing; a second choice does nothing.
  bool _chosen = true;
  RoutineId _reveal;
  engine::Tween _flyInDelay;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<AdSystem> _adSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
