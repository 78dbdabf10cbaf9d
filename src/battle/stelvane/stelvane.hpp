#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/gameplay/player_unit.hpp"
#include "battle/gameplay/stelvane_setting.hpp"
#include "battle/item/item_effect_target.hpp"
#include "battle/stelvane/stelvane_debuff.hpp"
#include "battle/unit/unit.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class CapsuleCollider;
class ContactSystem;
class FrameClock;
class GameObject;
class SignalBus;
class SkeletonAnimation;
class Transform;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AttackableTarget;
class Health;
class ItemSystem;
class StelvaneMove;
class StelvaneVizuv;
class UltimateSkillMagicBase;
struct StelvaneReleaseMagicSignal;

/// The player's unit. It stands at the bottom of the battlefield, carries the player's body, hit points and
/// contact target, and holds what the rest of the battle asks of it: whether it is in play, shooting or dead,
/// and how fast it follows the finger. Moving and shooting are its two sibling components.
///
/// Whether it can be hit is worked out from three independent reasons not to be: the phase-end
/// invincibility, the shield and a revive under way. Each switch changes only its own reason, so the end of
/// a shield never makes the unit hittable while the phase's end still protects it, nor the other way round.
class Stelvane final : public Unit, public PlayerUnit, public ItemEffectTarget {
 public:
  static constexpr std::string_view AnimationUIIdle = "idle";
  static constexpr std::string_view AnimationIdle = "idle";
  static constexpr std::string_view AnimationDie = "die";
  static constexpr std::string_view AnimationCast = "cast";
  /// The track of the poses played once over the flight, such as a cast.
  static constexpr int OverlayTrack = 1;
  static constexpr float DyingTimeScale = 0.1f;
  static constexpr float DyingSeconds = 2;
  static constexpr float MoveSeconds = 0.5f;
  static constexpr int InvincibleItemId = 9;

  bool IsStarted() const { return _isStarted; }
  bool IsShooting() const { return _isShooting; }
  float Speed() const { return _currentSpeed; }
  /// True while the body takes hits.
  bool IsAttackable() const;
  bool IsShielded() const { return _shielded; }
  /// The spell of the ultimate slot; null when that slot is empty.
  UltimateSkillMagicBase* UltimateSkill() const;
  const std::optional<StelvaneSetting>& Setting() const { return _stelvaneSetting; }
  Health& GetHealth() const;
  engine::SkeletonAnimation* Animation() const;

  /// Once, right after the unit was made: it rises from below the screen to its place at home.
  void Initialize(glm::vec3 idlePosition, float scale) override;
  /// Enters a phase; `resetPosition` for the first phase of a stage, which also equips the spells.
  void EnterGame(const StelvaneSetting& setting, bool resetPosition, std::function<void()> completion) override;
  void StartGame() override;
  void EnterAndStartGame(const StelvaneSetting& setting, bool resetPosition, std::function<void()> completion) override;
  void StopShooting() override { _isShooting = false; }
  /// The unit stops following the finger until the next press.
  void CancelMove() override;
  void TriggerPressUp() override { CancelMove(); }
  /// The protection of a phase's end; independent of the shield.
  void SetInvincible(bool invincible) override;
  /// Damage that bypasses contacts; ignored while the unit cannot be hit.
  void TakeDamage(double damage);
  void ActiveShield() override;
  /// The shield ends; an enemy already overlapping the body then kills the unit at once.
  void InactiveShield() override;
  void Revive() override;
  /// The battle is left: whatever it still had pending on the unit comes to nothing.
  void ResetState() override;
  bool IsDead() const override { return _isDie; }
  engine::Transform& UnitTransform() const override { return GetTransform(); }

  void SlowDownSpeed(float multiplier) override;
  void ResetSpeed() override;
  void AddDebuff(StelvaneDebuffType type, float multiplier);
  void RemoveDebuff(StelvaneDebuffType type);
  const std::vector<StelvaneDebuff>& Debuffs() const { return _debuffs; }

  void ChargeUltimateSkill(float chargeRate) override;
  void SetUltimateSkillReady(bool ready);
  /// The staff goes up with a spell's release, unless a cast is already playing.
  void PlayCast();

  void AddPrimaryMagicPropertiesBuff() override;
  void RemovePrimaryMagicPropertiesBuff() override;
  void AddPrimaryMagicDamageBuff() override;
  void RemovePrimaryMagicDamageBuff() override;
  void AddSecondaryMagicPropertiesBuff() override;
  void RemoveSecondaryMagicPropertiesBuff() override;
  void AddSecondaryMagicDamageBuff() override;
  void RemoveSecondaryMagicDamageBuff() override;
  void AddUltimateSkillDamageBuff() override;
  void RemoveUltimateSkillDamageBuff() override;

  glm::vec3 InitPosition() const { return _initPosition; }
  glm::vec3 IdlePosition() const { return _idlePosition; }
  glm::vec3 StartPosition() const { return _startPosition; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Wire();
  void OnDied();
  void StopDeath();
  void OnReleaseMagic(const StelvaneReleaseMagicSignal& signal);
  Routine OnDead();
  void CheckDieState();
  void CalculateCurrentSpeed();
  /// Sets the contact group from the reasons not to be hit.
  void UpdateAttackable();
  void PlayLoop(std::string_view animation);
  void SetVisible(engine::Ref<engine::GameObject>& visual, bool visible);
  void KillBattleTweens();

  Injected<engine::SignalBus> _signalBus;
  Injected<ItemSystem> _itemSystem{kOptional};
  Injected<StelvaneMove> _stelvaneMove;
  Injected<StelvaneVizuv> _stelvaneVizuv;
  Injected<engine::Camera> _mainCamera{kOptional};
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::FrameClock> _clock;
  Injected<engine::ContactSystem> _contacts{kOptional};

  bool _isStarted = false;
  bool _isShooting = false;
  AttackableTarget* _attackableTarget = nullptr;
  Health* _health = nullptr;
  engine::Ref<engine::SkeletonAnimation> _animation;
  engine::Ref<engine::GameObject> _shield;
  engine::Ref<engine::GameObject> _speedDownEff;
  engine::Ref<engine::GameObject> _ultimateSkillReadyEff;
  std::vector<StelvaneDebuff> _debuffs;
  engine::CapsuleCollider* _collider2D = nullptr;
  std::optional<StelvaneSetting> _stelvaneSetting;
  engine::Tween _scaleTween;
  engine::Tween _moveTween;
  engine::Transform* _cachedTransform = nullptr;
  glm::vec3 _initPosition{0};
  glm::vec3 _idlePosition{0};
  glm::vec3 _startPosition{0};
  float _initScale = 1;
  float _currentSpeed = 0;

  bool _invincible = false;
  bool _shielded = false;
  bool _reviving = false;
  /// Set from the first death report until the unit is revived or reset, so that it dies once however many
  /// hits arrive while the death plays.
  bool _dying = false;
  RoutineId _deathRoutine;
  engine::Event<>::Id _diedId = 0;
};

}  // namespace stelvane
