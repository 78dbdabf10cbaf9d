/*
 * Counts one cooldown down in `Update` and fires the ready signal when it ends. Set-up, an
 * accepted release and `BeginCoolDown` start the count, and the charge signal shortens it while
 * the component is enabled.
 */
#include "spells/behaviour/ultimate_skill_magic_base.hpp"

#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/privilege_type.hpp"
#include "progression/economy_types.hpp"
#include "progression/tutorial_system.hpp"

namespace stelvane {

void UltimateSkillMagicBase::Initialize(const MagicSetting& magicSetting) {
  // Runs before the cooldown starts, so that `GetCoolDown` can answer from the new setting.
  InitializeUltimateSkillMagic(magicSetting);
  StartFirstCoolDown();
  _signalBus->Fire(UltimateSkillMagicInitializedSignal{this});
}

void UltimateSkillMagicBase::Reinitialize(const MagicSetting& magicSetting) {
  ReinitializeUltimateSkillMagic(magicSetting);
  StartFirstCoolDown();
}

void UltimateSkillMagicBase::StartFirstCoolDown() {
  _isCd = true;
  if (_privilegeSystem && _privilegeSystem->HasPrivilege(PrivilegeType::UltimateSkillChargeImmediate)) {
    // `_isCd` stays true, so the next `Update` ends the cooldown and still announces it.
    _interval = 0;
  } else if (_tutorialSystem && _tutorialSystem->IsTutorialCompleted(TutorialType::UltimateSkillRelease)) {
    _interval = static_cast<float>(GetCoolDown());
  } else {
    _interval = TutorialCoolDown;
  }
}

bool UltimateSkillMagicBase::ReleaseMagic() {
  if (_isCd) return false;
  BeginCoolDown();
  return true;
}

void UltimateSkillMagicBase::BeginCoolDown() {
  _isCd = true;
  _interval = static_cast<float>(GetCoolDown());
}

void UltimateSkillMagicBase::Update() {
  if (!_isCd) return;
  _interval -= _clock->DeltaTime();
  if (_interval > 0) return;
  _isCd = false;
  if (!IsReleasing()) _signalBus->Fire(UltimateSkillReadySignal{});
}

void UltimateSkillMagicBase::OnEnable() {
  if (_subscribed) return;
  _signalBus->Subscribe<UltimateSkillChargedSignal>(this, &UltimateSkillMagicBase::OnCharged);
  _subscribed = true;
}

void UltimateSkillMagicBase::OnDisable() {
  if (!_subscribed) return;
  _signalBus->TryUnsubscribe<UltimateSkillChargedSignal>(this, &UltimateSkillMagicBase::OnCharged);
  _subscribed = false;
}

void UltimateSkillMagicBase::OnCharged(const UltimateSkillChargedSignal& signal) {
  // The rate is a share of the full cooldown: 0.25 of 20 seconds takes off 5. `Update` notices the
  // end, and the next `BeginCoolDown` overwrites a value below 0, so surplus charge does not carry
  // over.
  _interval -= signal.ChargeRate * static_cast<float>(GetCoolDown());
}

}  // namespace stelvane
