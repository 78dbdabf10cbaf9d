/*
 * Carries the player's unit through a battle: entering, being in play, dying in slow motion,
 * reviving and returning home. The home set-up computes the positions that later moves reuse, so
 * it has to come before a battle is entered; entering stores the setting, and starting switches on
 * the collider and the shooting. Death comes from the health event or from an overlap found when
 * the shield ends, and both meet in one guarded handler that starts a routine. Entering, reviving
 * and resetting cut that routine short, since it would otherwise mark the unit dead later.
 */
#include "battle/stelvane/stelvane.hpp"

#include <stdexcept>
#include <vector>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/battle_layers.hpp"
#include "battle/combat/health.hpp"
#include "battle/field/viewport_points.hpp"
#include "battle/item/item_system.hpp"
#include "battle/stelvane/stelvane_move.hpp"
#include "battle/stelvane/stelvane_vizuv.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/behaviour/ultimate_skill_magic_base.hpp"

namespace stelvane {

namespace {
// Where the unit waits below the screen and where it takes its post, as shares of the view from its bottom left.
constexpr glm::vec2 kInitViewport{0.5f, -0.05f};
// In a view 10 units high, -0.05 lies half a unit below the bottom edge and 0.2 lies 2 units above
// it.
constexpr glm::vec2 kStartViewport{0.5f, 0.2f};
constexpr std::size_t kDieCheckLimit = 10;
}  // namespace

void Stelvane::Describe(engine::Fields& fields) {
  fields.Object("animation", _animation);
  fields.Object("shield", _shield);
  fields.Object("speedDownEff", _speedDownEff);
  fields.Object("ultimateSkillReadyEff", _ultimateSkillReadyEff);
}

void Stelvane::Awake() {
  _cachedTransform = &GetTransform();
  _collider2D = GetComponent<engine::CapsuleCollider>();
  _health = GetComponent<Health>();
  _attackableTarget = GetComponent<AttackableTarget>();
  // Later methods use both pointers without a null check, so a wrongly built object has to stop
  // here.
  if (!_health || !_attackableTarget)
    throw std::runtime_error("the Stelvane needs a health and a target on its object");
  // The id is kept because `OnDestroy` needs it to take this handler off the event again.
  _diedId = _health->OnDied().Add(GetHandle(), [this] { OnDied(); });
  _signalBus->Subscribe<StelvaneReleaseMagicSignal>(this, &Stelvane::OnReleaseMagic);
  if (_animation) {
    // The overlay track plays a pose once and then lets the flight show through again.
    _animation->OnComplete(GetHandle(), [animation = _animation](int track, const std::string&) {
      if (track == OverlayTrack && animation) animation->ClearTrack(OverlayTrack);
    });
  }
}

void Stelvane::OnDestroy() {
  if (_health) _health->OnDied().Remove(_diedId);
  _signalBus->TryUnsubscribe<StelvaneReleaseMagicSignal>(this, &Stelvane::OnReleaseMagic);
  KillBattleTweens();
}

engine::SkeletonAnimation* Stelvane::Animation() const { return _animation.Get(); }

bool Stelvane::IsAttackable() const { return _attackableTarget->IsInGroup(AttackableGroup::Stelvane); }

UltimateSkillMagicBase* Stelvane::UltimateSkill() const { return _stelvaneVizuv->UltimateSkill(); }

void Stelvane::Initialize(glm::vec3 idlePosition, float scale) {
  _idlePosition = idlePosition;
  _initScale = scale;
  // Without a camera both positions keep their zero default, and the unit starts from the local
  // origin.
  if (_mainCamera) {
    _initPosition = ViewportPoints::ToWorld(*_mainCamera, kInitViewport);
    _startPosition = ViewportPoints::ToWorld(*_mainCamera, kStartViewport);
  }
  _cachedTransform->SetLocalPosition(_initPosition);
  _cachedTransform->SetLocalScale({scale, scale, 1});
  _moveTween = _tweens->MoveLocal(*_cachedTransform, _idlePosition, MoveSeconds);
  _health->Initialize(1);
  // At home the body touches nothing; a battle's start switches it on.
  if (_collider2D) _collider2D->SetEnabled(false);
  SetVisible(_shield, false);
  SetVisible(_ultimateSkillReadyEff, false);
}

void Stelvane::EnterGame(const StelvaneSetting& setting, bool resetPosition, std::function<void()> completion) {
  StopDeath();
  _stelvaneSetting = setting;
  _isDie = false;
  _dying = false;
  _currentSpeed = setting.Speed;
  PlayLoop(AnimationIdle);
  _scaleTween.Kill();
  // Grows from the home scale to full size. `completion` hangs on this tween, not on the move, so
  // it also runs for a phase that leaves the position alone.
  _scaleTween = _tweens->Scale(*_cachedTransform, glm::vec3{1, 1, 1}, MoveSeconds);
  if (completion) _scaleTween.OnComplete(std::move(completion));
  // Later phases skip this block: the unit stays where the player steered it and keeps the spells
  // it already has.
  if (resetPosition) {
    _moveTween = _tweens->MoveLocal(*_cachedTransform, _startPosition, MoveSeconds);
    _stelvaneVizuv->InitializeVizuv(setting.PrimaryMagicSetting, setting.SecondaryMagicSetting,
                                    setting.UltimateSkillSetting);
  }
}

void Stelvane::StartGame() {
  _isStarted = true;
  _isShooting = true;
  if (_collider2D) _collider2D->SetEnabled(true);
}

void Stelvane::EnterAndStartGame(const StelvaneSetting& setting, bool resetPosition, std::function<void()> completion) {
  EnterGame(setting, resetPosition, std::move(completion));
  // Play begins at once, without waiting for the half-second scale tween or for `completion`.
  StartGame();
}

void Stelvane::CancelMove() { _stelvaneMove->TriggerPressUp(); }

void Stelvane::SetInvincible(bool invincible) {
  _invincible = invincible;
  UpdateAttackable();
}

void Stelvane::TakeDamage(double damage) {
  if (!IsAttackable()) return;
  _health->TakeDamage(damage);
}

void Stelvane::ActiveShield() {
  _shielded = true;
  UpdateAttackable();
  SetVisible(_shield, true);
}

// The flag has to fall before the group is worked out, and the group before the overlap check,
// because `CheckDieState` returns early while the unit is still protected. With the phase-end
// invincibility on, the shield therefore ends without a kill.
void Stelvane::InactiveShield() {
  _shielded = false;
  UpdateAttackable();
  SetVisible(_shield, false);
  CheckDieState();
}

void Stelvane::CheckDieState() {
  // Only a body that has just become hittable again can be caught inside an enemy.
  if (!IsAttackable() || !_collider2D || !_contacts) return;
  std::vector<std::uint64_t> found;
  // One enemy is enough to decide, so the limit of ten only bounds the search.
  const std::size_t count = _contacts->World().OverlapShape(
      _collider2D->Shape(), _collider2D->CurrentPose(), engine::LayerBit(BattleLayers::Enemy), found, kDieCheckLimit);
  if (count > 0) OnDied();
}

void Stelvane::OnDied() {
  // `_dying` covers the time while the death plays and `_isDie` the time after it. Either one
  // turns away a second report, which would otherwise start another routine and fire the signal
  // again.
  if (_isDie || _dying) return;
  _dying = true;
  if (_collider2D) _collider2D->SetEnabled(false);
  _clock->SetTimeScale(DyingTimeScale);
  // `StelvaneMove` reads this flag each frame, so the unit stops following the finger from here
  // on.
  _isStarted = false;
  _isShooting = false;
  SetVisible(_ultimateSkillReadyEff, false);
  _signalBus->Fire(StelvaneReadyToDieSignal{});
  _deathRoutine = StartRoutine(OnDead(), "OnDead");
}

Routine Stelvane::OnDead() {
  _stelvaneVizuv->ResetState();
  if (_animation) {
    // A cast still showing on the overlay would cover the death pose on track 0.
    _animation->ClearTrack(OverlayTrack);
    _animation->SetAnimation(0, AnimationDie, false);
  }
  // Two real seconds at a time scale of 0.1 are only 0.2 seconds of game time; a wait on game time
  // would last 20 real seconds.
  co_await RealSeconds(DyingSeconds);  // the game clock is crawling by now
  _isDie = true;
  // Clearing the id tells `StopDeath` that nothing is left to stop once the death has run its
  // course.
  _deathRoutine = {};
  _clock->SetTimeScale(1);
}

void Stelvane::Revive() {
  StopDeath();
  _isShooting = false;
  _isDie = false;
  _dying = false;
  if (_collider2D) _collider2D->SetEnabled(true);
  // Set before the unit moves, this keeps it out of the attackable group for the whole rise, even
  // though its collider is on again.
  _reviving = true;
  UpdateAttackable();
  _cachedTransform->SetLocalPosition(_initPosition);
  PlayLoop(AnimationIdle);
  UltimateSkillMagicBase* ultimate = UltimateSkill();
  // The death hid the ready effect, so it is shown again only if there is an ultimate spell and it
  // is not cooling down.
  SetVisible(_ultimateSkillReadyEff, ultimate && !ultimate->IsCoolingDown());
  _signalBus->Fire(StelvaneRevivedSignal{});
  _moveTween.Kill();
  // The tween belongs to this unit and `ResetState` kills it, so a revive whose battle was left never
  // brings the unit back into play.
  _moveTween = _tweens->MoveLocal(*_cachedTransform, _startPosition, MoveSeconds).OnComplete([this] {
    _stelvaneVizuv->RestorativeRelease();
    // Held back until the unit has arrived: `StelvaneMove` would otherwise pull it towards the
    // finger while the tween is moving it.
    _isStarted = true;
    _isShooting = true;
    _reviving = false;
    if (_itemSystem) _itemSystem->PickUpItem(InvincibleItemId);
    UpdateAttackable();
  });
}

void Stelvane::ResetState() {
  // The tweens go first, so a revive's completion can no longer put the unit back into play after
  // the state is cleared.
  KillBattleTweens();
  StopDeath();
  _isShooting = false;
  _isDie = false;
  _dying = false;
  if (_collider2D) _collider2D->SetEnabled(false);
  _cachedTransform->SetLocalScale({_initScale, _initScale, 1});
  _cachedTransform->SetLocalPosition(_initPosition);
  PlayLoop(AnimationUIIdle);
  _moveTween = _tweens->MoveLocal(*_cachedTransform, _idlePosition, MoveSeconds);
  _stelvaneVizuv->ResetState();
  _invincible = false;
  // The flag is cleared directly and not through `InactiveShield`, whose overlap check could start
  // a new death while the battle is being left.
  _shielded = false;
  _reviving = false;
  UpdateAttackable();
  SetVisible(_shield, false);
  ResetSpeed();
  _debuffs.clear();  // without a recompute: the speed is set anew when the next battle is entered
  SetVisible(_ultimateSkillReadyEff, false);
}

void Stelvane::StopDeath() {
  // An empty id means no death is playing, and the time scale is then left as it is, whoever set
  // it.
  if (_deathRoutine == RoutineId{}) return;
  // The death was cut short, so its routine will not put the clock back.
  StopRoutine(_deathRoutine);
  _deathRoutine = {};
  _clock->SetTimeScale(1);
}

void Stelvane::PlayCast() {
  if (_dying || _isDie || !_animation) return;
  // A cast still playing is not restarted by rapid releases. The completion handler from `Awake`
  // clears the track, which lets the next release play it again.
  if (_animation->CurrentAnimation(OverlayTrack) == AnimationCast) return;
  _animation->SetAnimation(OverlayTrack, AnimationCast, false);
}

void Stelvane::OnReleaseMagic(const StelvaneReleaseMagicSignal&) { PlayCast(); }

void Stelvane::KillBattleTweens() {
  _scaleTween.Kill();
  _scaleTween = {};
  _moveTween.Kill();
  _moveTween = {};
}

void Stelvane::UpdateAttackable() {
  // One reason is enough: if the shield ends while `_invincible` is still set, the group stays
  // `None`.
  const bool protectedNow = _invincible || _shielded || _reviving;
  _attackableTarget->SetGroup(protectedNow ? AttackableGroup::None : AttackableGroup::Stelvane);
}

void Stelvane::SlowDownSpeed(float multiplier) {
  AddDebuff(StelvaneDebuffType::ItemSlow, multiplier);
  SetVisible(_speedDownEff, true);
}

void Stelvane::ResetSpeed() {
  RemoveDebuff(StelvaneDebuffType::ItemSlow);
  SetVisible(_speedDownEff, false);
}

void Stelvane::AddDebuff(StelvaneDebuffType type, float multiplier) {
  for (const StelvaneDebuff& debuff : _debuffs) {
    // A second slow from the same source is dropped and the first multiplier stays: after 0.5,
    // adding 0.8 of the same type still leaves 0.5.
    if (debuff.DebuffType == type) return;
  }
  _debuffs.push_back({type, multiplier});
  CalculateCurrentSpeed();
}

void Stelvane::RemoveDebuff(StelvaneDebuffType type) {
  for (auto it = _debuffs.begin(); it != _debuffs.end(); ++it) {
    if (it->DebuffType != type) continue;
    _debuffs.erase(it);
    CalculateCurrentSpeed();
    // Leaving right after the erase is needed because `it` is no longer valid; `AddDebuff` keeps
    // each type at most once, so no other match can follow.
    return;
  }
}

void Stelvane::CalculateCurrentSpeed() {
  // Before the first battle there is no setting to slow; the speed stays as it is.
  if (!_stelvaneSetting) return;
  float speed = _stelvaneSetting->Speed;
  // Starting from the setting's speed each time means removing a slow needs no division and leaves
  // no rounding drift. A speed of 10 with slows of 0.5 and 0.8 gives 4; without the 0.5 it gives
  // 8.
  for (const StelvaneDebuff& debuff : _debuffs) speed *= debuff.Multiplier;
  _currentSpeed = speed;
}

// Nothing is charged here; the rate only goes out as a signal for its subscribers.
void Stelvane::ChargeUltimateSkill(float chargeRate) { _signalBus->Fire(UltimateSkillChargedSignal{chargeRate}); }

void Stelvane::SetUltimateSkillReady(bool ready) { SetVisible(_ultimateSkillReadyEff, ready); }

void Stelvane::AddPrimaryMagicPropertiesBuff() { _stelvaneVizuv->AddPrimaryMagicPropertiesBuff(); }
void Stelvane::RemovePrimaryMagicPropertiesBuff() { _stelvaneVizuv->RemovePrimaryMagicPropertiesBuff(); }
void Stelvane::AddPrimaryMagicDamageBuff() { _stelvaneVizuv->AddPrimaryMagicDamageBuff(); }
void Stelvane::RemovePrimaryMagicDamageBuff() { _stelvaneVizuv->RemovePrimaryMagicDamageBuff(); }
void Stelvane::AddSecondaryMagicPropertiesBuff() { _stelvaneVizuv->AddSecondaryMagicPropertiesBuff(); }
void Stelvane::RemoveSecondaryMagicPropertiesBuff() { _stelvaneVizuv->RemoveSecondaryMagicPropertiesBuff(); }
void Stelvane::AddSecondaryMagicDamageBuff() { _stelvaneVizuv->AddSecondaryMagicDamageBuff(); }
void Stelvane::RemoveSecondaryMagicDamageBuff() { _stelvaneVizuv->RemoveSecondaryMagicDamageBuff(); }
void Stelvane::AddUltimateSkillDamageBuff() { _stelvaneVizuv->AddUltimateSkillDamageBuff(); }
void Stelvane::RemoveUltimateSkillDamageBuff() { _stelvaneVizuv->RemoveUltimateSkillDamageBuff(); }

void Stelvane::PlayLoop(std::string_view animation) {
  // Loops run on track 0, beneath the overlay track, so a cast does not interrupt them.
  if (_animation) _animation->SetAnimation(0, animation, true);
}

void Stelvane::SetVisible(engine::Ref<engine::GameObject>& visual, bool visible) {
  // An effect left unset in the template is skipped, so callers need no check of their own.
  if (visual) visual->SetActive(visible);
}

}  // namespace stelvane
