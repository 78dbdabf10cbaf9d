#pragma once

#include <string_view>

#include "engine/animation/sequence.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
class SignalBus;
class SkeletonAnimation;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class GamePlaySystem;
class UIButton;
class UltimateSkillMagicBase;
struct UltimateSkillChargedSignal;
struct UltimateSkillMagicInitializedSignal;
struct UltimateSkillReleaseSignal;

/// The ultimate's key on the battle screen: while the skill recharges it is greyed, with a draining shade and
/// the seconds left; once it is ready it lights up and the Stelvane shows it. A tap releases the skill when
/// the Stelvane is shooting. It forgets the skill whenever the screen closes.
class UltimateSkillButton final : public engine::Component {
 public:
  static constexpr std::string_view AnimationShow = "Show";
  static constexpr std::string_view AnimationIdle = "Idle";

  /// Takes the Stelvane's skill, unless one is known, and applies the first look once it is set up.
  void Initialize();

  bool IsCharged() const;
  bool HasSkill() const { return static_cast<bool>(_ultimateSkill); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine WaitForSkill();
  void InitUI();
  void ShowCharging(bool withCountdown);
  void ShowReady(bool animate);
  void ReleaseMagic();
  void OnReady();
  void OnRelease(const UltimateSkillReleaseSignal& signal);
  void OnCharged(const UltimateSkillChargedSignal& signal);
  void OnMagicInitialized(const UltimateSkillMagicInitializedSignal& signal);
  void KillChargeSequence();

  Ref<engine::SkeletonAnimation> _skeletonGraphic;
  Ref<engine::Label> _countDownText;
  Ref<engine::GameObject> _chargingState;
  Ref<engine::GameObject> _chargedState;
  Ref<engine::Image> _countDownImg;
  Ref<engine::CanvasGroup> _chargeEff;
  Injected<engine::SignalBus> _signalBus;
  Injected<GamePlaySystem> _gamePlaySystem{kOptional};
  Injected<engine::TweenRunner> _tweens;
  UIButton* _button = nullptr;
  engine::RectTransform* _chargeEffRtf = nullptr;
  engine::Sequence _chargeSeq;
  Ref<UltimateSkillMagicBase> _ultimateSkill;
  RoutineId _wait;
};

}  // namespace stelvane
