/*
 * Drives the ultimate skill's key: charging with a countdown, ready to tap, and a pulse on each
 * charge. The skill is reached through a link that Initialize or OnMagicInitialized fetches and
 * OnDisable drops; until it is there, most handlers return at once. Update polls the skill while
 * it cools down, and signals from the battle switch the key between its states. A tap goes through
 * ReleaseMagic, which changes the display only after the skill has accepted it.
 */
#include "ui/battle/ultimate_skill_button.hpp"

#include <cmath>
#include <string>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "ui/battle/battle_links.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void UltimateSkillButton::Describe(engine::Fields& fields) {
  fields.Object("skeletonGraphic", _skeletonGraphic);
  fields.Object("countDownText", _countDownText);
  fields.Object("chargingState", _chargingState);
  fields.Object("chargedState", _chargedState);
  fields.Object("countDownImg", _countDownImg);
  fields.Object("chargeEff", _chargeEff);
}

void UltimateSkillButton::Awake() {
  _button = GetGameObject().GetComponent<UIButton>();
  if (_button) _button->AddClickListener([this] { ReleaseMagic(); });
  if (_chargeEff) _chargeEffRtf = &_chargeEff->GetGameObject().GetTransformAs<engine::RectTransform>();
}

void UltimateSkillButton::OnEnable() {
  _signalBus->Subscribe<UltimateSkillChargedSignal>(this, &UltimateSkillButton::OnCharged);
  _signalBus->Subscribe<UltimateSkillReleaseSignal>(this, &UltimateSkillButton::OnRelease);
  _signalBus->Subscribe<UltimateSkillReadySignal>(this, &UltimateSkillButton::OnReady);
  _signalBus->Subscribe<UltimateSkillMagicInitializedSignal>(this, &UltimateSkillButton::OnMagicInitialized);
}

void UltimateSkillButton::OnDisable() {
  _signalBus->TryUnsubscribe<UltimateSkillChargedSignal>(this, &UltimateSkillButton::OnCharged);
  _signalBus->TryUnsubscribe<UltimateSkillReleaseSignal>(this, &UltimateSkillButton::OnRelease);
  _signalBus->TryUnsubscribe<UltimateSkillReadySignal>(this, &UltimateSkillButton::OnReady);
  _signalBus->TryUnsubscribe<UltimateSkillMagicInitializedSignal>(this, &UltimateSkillButton::OnMagicInitialized);
  KillChargeSequence();
  // Dropping the link lets Initialize fetch a fresh one next time, since it returns early while a
  // link is held.
  _ultimateSkill.Reset();
}

void UltimateSkillButton::Initialize() {
  if (_ultimateSkill) return;
  _ultimateSkill = battle_links::UltimateSkill(_gamePlaySystem.Get());
  // An Initialize that found no skill may have left a wait running; stopping it keeps a single
  // wait alive.
  StopRoutine(_wait);
  _wait = StartRoutine(WaitForSkill(), "ultimate key waits for its skill");
}

Routine UltimateSkillButton::WaitForSkill() {
  // The link itself is tested too, because it may still be empty here and be filled later by
  // OnMagicInitialized.
  co_await Until([this] { return _ultimateSkill && battle_links::Read(_ultimateSkill).IsInitialized; });
  InitUI();
}

// Read from the display, not the skill: true while the charged object is switched on.
bool UltimateSkillButton::IsCharged() const { return _chargedState && _chargedState->ActiveSelf(); }

void UltimateSkillButton::InitUI() {
  if (!_ultimateSkill) return;
  const UltimateSkillView skill = battle_links::Read(_ultimateSkill);
  if (!skill.IsCoolingDown) {
    ShowReady(false);
    return;
  }
  ShowCharging(true);
}

void UltimateSkillButton::ShowCharging(bool withCountdown) {
  if (_chargingState) _chargingState->SetActive(true);
  if (_chargedState) _chargedState->SetActive(false);
  if (_button) _button->SetInteractable(false);
  if (_countDownText) {
    _countDownText->GetGameObject().SetActive(withCountdown);
    if (withCountdown && _ultimateSkill) {
      // Starts at the full cooldown time; Update then replaces it with the running value on each
      // frame that the skill cools down.
      _countDownText->SetText(std::to_string(battle_links::Read(_ultimateSkill).CoolDownTime));
    }
  }
}

void UltimateSkillButton::ShowReady(bool animate) {
  if (_chargingState) _chargingState->SetActive(false);
  if (_chargedState) _chargedState->SetActive(true);
  // Tells the battle as well as drawing the state, so every route to a ready key must come through
  // here. ReleaseMagic sets it back to false.
  battle_links::SetUltimateSkillReady(_gamePlaySystem.Get(), true);
  if (_button) _button->SetInteractable(true);
  if (!animate) {
    if (_countDownText) _countDownText->GetGameObject().SetActive(false);
    return;
  }
  if (_skeletonGraphic) {
    // The show animation plays once and idle is queued behind it on the same track.
    _skeletonGraphic->SetAnimation(0, AnimationShow, false);
    _skeletonGraphic->QueueAnimation(0, AnimationIdle, false, 0);
  }
}

void UltimateSkillButton::Update() {
  if (!_ultimateSkill) return;
  const UltimateSkillView skill = battle_links::Read(_ultimateSkill);
  if (!skill.IsCoolingDown) return;
  if (_countDownText) _countDownText->SetText(engine::Format("{0:0}", skill.CoolDownInterval));
  if (_countDownImg && skill.CoolDownTime > 0) {
    // With a cooldown time of 20 and an interval of 5 the fill is 0.25. The check keeps a zero
    // time from being divided by.
    _countDownImg->SetFillAmount(skill.CoolDownInterval / static_cast<float>(skill.CoolDownTime));
  }
}

void UltimateSkillButton::ReleaseMagic() {
  // The tests run from cheap to binding: a skill must be linked, the battle in its shooting state
  // and the cooldown over before Release is tried. A refusal at any step leaves the key as it was.
  if (!_ultimateSkill || !battle_links::IsShooting(_gamePlaySystem.Get())) return;
  if (battle_links::Read(_ultimateSkill).IsCoolingDown) return;
  if (!battle_links::Release(_ultimateSkill)) return;
  ShowCharging(true);
  battle_links::SetUltimateSkillReady(_gamePlaySystem.Get(), false);
}

void UltimateSkillButton::OnReady() {
  if (!_ultimateSkill) return;
  ShowReady(true);
}

void UltimateSkillButton::OnRelease(const UltimateSkillReleaseSignal& signal) {
  // Only a signal with IsReleasing false can make the key ready, and only if no cooldown is
  // running; otherwise the ready signal does it later.
  if (!_ultimateSkill || signal.IsReleasing) return;
  if (battle_links::Read(_ultimateSkill).IsCoolingDown) return;
  ShowReady(true);
}

void UltimateSkillButton::KillChargeSequence() {
  if (_chargeSeq.IsActive() && _chargeSeq.IsPlaying()) _chargeSeq.Kill();
}

void UltimateSkillButton::OnCharged(const UltimateSkillChargedSignal&) {
  // Two sequences at once would fight over the same scale and alpha, so the running one ends
  // before the values are reset.
  KillChargeSequence();
  if (_chargeEff && _chargeEffRtf) {
    engine::CanvasGroup* group = _chargeEff.Get();
    group->SetAlpha(1);
    _chargeEffRtf->SetLocalScale({1, 1, 1});
    _chargeSeq = _tweens->CreateSequence(GetHandle());
    _chargeSeq.Append(_tweens->Scale(*_chargeEffRtf, 2.0f, 0.8f));
    // The fade starts at 0.3 seconds and lasts 0.5, so it ends together with the 0.8 second growth
    // to double size.
    _chargeSeq.Insert(0.3f, _tweens->Fade(
                                group->GetHandle(), [group] { return group->Alpha(); },
                                [group](float alpha) { group->SetAlpha(alpha); }, 0, 0.5f));
  }
  // A charge that arrives during a release also puts the key back to charging, with a full ring
  // and no number; at other times the pulse is all that happens.
  if (!_ultimateSkill || !battle_links::Read(_ultimateSkill).IsReleasing) return;
  if (_countDownText) _countDownText->GetGameObject().SetActive(false);
  if (_countDownImg) _countDownImg->SetFillAmount(1);
  if (_chargingState) _chargingState->SetActive(true);
  if (_chargedState) _chargedState->SetActive(false);
  if (_button) _button->SetInteractable(false);
}

void UltimateSkillButton::OnMagicInitialized(const UltimateSkillMagicInitializedSignal&) {
  // Covers a skill that is created after Initialize looked for it; a link already held is left
  // alone.
  if (_ultimateSkill) return;
  _ultimateSkill = battle_links::UltimateSkill(_gamePlaySystem.Get());
  if (_ultimateSkill && battle_links::Read(_ultimateSkill).IsInitialized) InitUI();
}

}  // namespace stelvane
