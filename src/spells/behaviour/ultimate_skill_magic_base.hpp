#pragma once

#include <cstdint>

#include "engine/inject/injected.hpp"
#include "spells/behaviour/magic_base.hpp"

namespace engine {
class FrameClock;
class SignalBus;
}  // namespace engine

namespace stelvane {

class PrivilegeSystem;
class TutorialSystem;
struct UltimateSkillChargedSignal;

/// The spell of the ultimate slot, released by the battle screen's button rather than by the shooting loop.
/// It cools down in game time after every set-up and every accepted release, so a pause stops the count and
/// bullet time slows it; a charge shortens what is left. A player who has not yet done the ultimate
/// tutorial waits a short fixed time after a set-up, one with the immediate-charge privilege none. The end
/// of a cooldown is announced unless the skill is still acting, in which case the skill's own end of
/// release takes its place. Death and revive do not touch the cooldown.
class UltimateSkillMagicBase : public MagicBase {
 public:
  /// The first cooldown of a player who has not yet done the ultimate tutorial.
  static constexpr float TutorialCoolDown = 3.0f;

  bool IsCoolingDown() const { return _isCd; }
  /// Seconds of cooldown left; below 0 after a charge on a ready skill.
  float CoolDownInterval() const { return _interval; }
  std::int32_t CoolDownTime() const { return GetCoolDown(); }
  /// Whether a tap of the button would release it now: set up, cooled down and not acting. The battle asks
  /// this when live play begins, since a ready signal may have come during a dialog or a death.
  bool IsReadyToRelease() const { return IsInitialized() && !_isCd && !IsReleasing(); }

  /// Starts a full cooldown and answers true, unless cooling down. The concrete skill adds its action.
  bool ReleaseMagic() override;
  /// The full cooldown in whole seconds.
  virtual std::int32_t GetCoolDown() const { return 0; }
  /// Whether the skill still acts after a release.
  virtual bool IsReleasing() const { return false; }

 protected:
  void Initialize(const MagicSetting& magicSetting) override;
  void Reinitialize(const MagicSetting& magicSetting) override;
  virtual void InitializeUltimateSkillMagic(const MagicSetting&) {}
  virtual void ReinitializeUltimateSkillMagic(const MagicSetting&) {}

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::SignalBus& Bus() const { return *_signalBus; }
  /// Begins a full cooldown; for skills that decide on their own when a release counts.
  void BeginCoolDown();

 private:
  void StartFirstCoolDown();
  void OnCharged(const UltimateSkillChargedSignal& signal);

  engine::Injected<engine::SignalBus> _signalBus;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<TutorialSystem> _tutorialSystem{engine::kOptional};
  engine::Injected<PrivilegeSystem> _privilegeSystem{engine::kOptional};
  float _interval = 0;
  bool _isCd = false;
  bool _subscribed = false;
};

}  // namespace stelvane
