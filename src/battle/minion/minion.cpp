/*
 * Runs one pooled minion through its lives: spawning resets it from a setting, Update moves it and
 * checks walls, visibility and field limits, and a death sends it back to the pool and fires a
 * signal. Behaviours are collected once and then called at fixed points of each life, if the
 * setting enables them. The velocity is derived from a spawn course and a speed rate, and changes
 * of rate rebuild it. A null pool marks a minion that is out of play.
 */
#include "battle/minion/minion.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/combat/health.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion_behavior.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/engine_names.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "framework/utils/big_number_utils.hpp"

namespace stelvane {

namespace {
constexpr float kKnockBackSpeed = 3;
constexpr float kKnockBackDecay = 0.02f;
constexpr float kWallMargin = 0.1f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

void Minion::Describe(engine::Fields& fields) {
  fields.Object("hpText", _hpText);
  fields.Object("body", _body);
  fields.Object("slowDownMark", _slowDownMark);
  fields.Object("speedUpMark", _speedUpMark);
}

void Minion::Awake() {
  _pushHandler = GetComponent<MinionPushHandler>();
  _scaleHandler = GetComponent<MinionScaleHandler>();
  _attacker = GetComponent<Attacker>();
  _target = GetComponent<AttackableTarget>();
  _health = GetComponent<Health>();
  if (!_pushHandler || !_scaleHandler || !_attacker || !_target || !_health) {
    throw std::runtime_error("a minion needs a push handler, a scale handler, an attacker, a target and a health");
  }
  // Comes after the lookups because behaviours fetch the health and the scale handler from the
  // minion in their Initialize.
  CollectBehaviors();
}

void Minion::CollectBehaviors() {
  if (_collected) return;
  _collected = true;
  std::vector<engine::Component*> components;
  GetGameObject().GetComponentsInChildren(components, true);
  for (engine::Component* component : components) {
    if (auto* behavior = dynamic_cast<IMinionBehavior*>(component)) _behaviors.push_back(behavior);
  }
  // A second loop, so the list is complete before the first behaviour is initialized.
  for (IMinionBehavior* behavior : _behaviors) behavior->Initialize(*this);
}

bool Minion::IsAttackable() const { return _target && _target->IsInGroup(AttackableGroup::Enemy); }

void Minion::OnSpawned(const MinionSetting& setting, MinionPool* pool) {
  // A life's subscriptions belong to this life's handle, so a despawn ends them even if nothing else does.
  _signalBus->Subscribe<QuorathKilledSignal>(this, &Minion::OnQuorathKilled);
  _subscribedToQuorath = true;
  _attackedId = _target->OnBeingAttacked().Add(GetHandle(), [this](double damage) { OnBeingAttacked(damage); });
  _valueChangedId =
      _health->OnValueChanged().Add(GetHandle(), [this](double from, double to) { OnHealthValueChanged(from, to); });
  _diedId = _health->OnDied().Add(GetHandle(), [this] { OnDied(); });
  _pool = pool;
  _setting = setting;

  // The object is reused, so what the last life left in these fields must be cleared before the
  // new one moves.
  _hitTime = _setting.BeHitSpeedChangeTime;
  _canKnockBack = _setting.CanKnockBack;
  _isHit = false;
  _slowTime = 0;
  _canHit = true;
  _isSlow = false;
  _isDie = false;
  _moveTarget.reset();
  _pushHandler->Stop();

  engine::Transform& transform = GetTransform();
  transform.SetPosition(_setting.Position);
  const glm::quat& q = _setting.Rotation;
  // Takes the turn about the z axis out of the quaternion, in degrees: z = w = 0.707 gives 2 * 45
  // = 90.
  transform.SetRotation(2.0f * std::atan2(q.z, q.w) / kDegrees);

  // The base scale is set before the rate, since ApplyScale measures the body to place the walls,
  // and before the behaviours start, since they may remember it.
  _scaleHandler->Initialize(_setting.Scale);
  ApplyScale(_setting.ScaleRate);

  _moveBoundary = _battlefieldSystem->VisibleBoundary();
  _attacker->SetDamage(_setting.Attack);
  _health->Initialize(_setting.HP);
  ShowHp(_setting.HP);

  _startAngle = static_cast<float>(_random->Range(_setting.MinMoveAngle, _setting.MaxMoveAngle));
  const float radians = _startAngle * kDegrees;
  // Angle 0 points up and angles grow anticlockwise: at speed 2, 90 gives (-2, 0) and 180 gives
  // (0, -2).
  _originMoveVelocity = {-std::sin(radians) * _setting.Speed, std::cos(radians) * _setting.Speed, 0};
  _moveVelocity = _originMoveVelocity;
  _speedRate = InitialSpeedRate;
  // Needs the course and the initial rate set above, from which it computes the velocity.
  ApplySpeedRate(_setting.SpeedRateDelta, true);

  if (_setting.EnableBehavior) {
    for (IMinionBehavior* behavior : _behaviors) behavior->OnEnableBehavior();
  }
  _target->SetGroup(AttackableGroup::None);  // not hittable until it is on screen
}

void Minion::Unsubscribe() {
  if (_subscribedToQuorath) _signalBus->TryUnsubscribe<QuorathKilledSignal>(this, &Minion::OnQuorathKilled);
  _subscribedToQuorath = false;
  _target->OnBeingAttacked().Remove(_attackedId);
  _health->OnValueChanged().Remove(_valueChangedId);
  _health->OnDied().Remove(_diedId);
  _attackedId = _valueChangedId = _diedId = 0;
}

void Minion::OnDespawned() {
  // Cleared first, so that calls made during the rest of the clean-up find the minion out of play.
  _pool = nullptr;
  Unsubscribe();
  _canKnockBack = false;
  // Reads the setting of the life that is ending, so disabling matches the enabling in OnSpawned.
  if (_setting.EnableBehavior) {
    for (IMinionBehavior* behavior : _behaviors) behavior->OnDisableBehavior();
  }
}

void Minion::Dispose() {
  if (_pool) _pool->Despawn(*this);
}

// Rates add up: 1 with a delta of 0.5 gives 1.5. The floor of 0 keeps a strong slow from reversing
// the course.
void Minion::ApplySpeedRate(float delta, bool needEffect) {
  _speedRate = std::max(0.0f, _speedRate + delta);
  if (_slowDownMark) _slowDownMark->SetActive(needEffect && delta < 0);
  if (_speedUpMark) _speedUpMark->SetActive(needEffect && delta > 0);
  SetSlowSpeed();
}

// Takes a rate back when the caller passes it negated, -0.5 for an earlier 0.5, and hides both
// marks whichever of them was showing.
void Minion::ResetSpeedRate(float delta) {
  _speedRate = std::max(0.0f, _speedRate + delta);
  if (_slowDownMark) _slowDownMark->SetActive(false);
  if (_speedUpMark) _speedUpMark->SetActive(false);
  SetSlowSpeed();
}

// Starts from the spawn course, so direction changes made since by ChangeDirection or AddSpeed are
// lost here.
void Minion::SetSlowSpeed() { _moveVelocity = _originMoveVelocity * _speedRate; }

// Lasts until the next SetSlowSpeed, so it has to follow a change of rate.
void Minion::AddSpeed(glm::vec3 vector) { _moveVelocity += _setting.Speed * vector * _speedRate; }

void Minion::ApplySlow(float slowTime, float slowDownRate) {
  // A slow that arrives while another runs is ignored: it neither stacks nor extends the time.
  if (_isSlow) return;
  _slowTime = slowTime;
  _slowDownRate = slowDownRate;
  _isSlow = true;
  _speedRate = std::max(0.0f, _speedRate - slowDownRate);
  SetSlowSpeed();
}

void Minion::ApplyExternalMovement(glm::vec2 direction, float pullSpeed, float distanceFactor) {
  engine::Transform& transform = GetTransform();
  const glm::vec2 step = direction * (pullSpeed * distanceFactor * _clock->DeltaTime());
  transform.SetPosition(transform.Position() + glm::vec3(step, 0.0f));
}

void Minion::ApplyScale(float scaleRate) {
  _scaleHandler->ApplyScale(scaleRate);
  glm::vec2 body{0.0f};
  if (_body && _body->GetSprite()) body = _body->GetSprite()->WorldSize() * _body->GetTransform().LossyScale();
  _minionSize = body;
  const engine::RectF& field = _battlefieldSystem->StelvaneMoveBoundary();
  // Walls are kept for the minion's centre: a field from -5 to 5 and a body 1 wide give -4.4 and
  // 4.4. Without a sprite the size is 0 and only the margin counts.
  _leftWall = field.x + _minionSize.x / 2 + kWallMargin;
  _rightWall = field.x + field.width - _minionSize.x / 2 - kWallMargin;
}

void Minion::ChangeDirection(glm::vec2 normal) {
  const glm::vec2 v{_moveVelocity.x, _moveVelocity.y};
  // Mirrors the velocity: (-1, -2) against the normal (1, 0) has a dot of -1 and becomes (1, -2).
  // The normal must have length 1.
  const glm::vec2 reflected = v - 2 * glm::dot(v, normal) * normal;
  _moveVelocity = {reflected.x, reflected.y, 0};
}

void Minion::BeKilled(MinionKilledType type) {
  // One report per life: a second way of dying in the same life (out of the field in the frame of its
  // self-removal, say) would count the kill twice.
  if (_isDie && !_pool) return;
  _canHit = false;
  _isDie = true;
  _target->SetGroup(AttackableGroup::None);
  // Death effects are for kills by the player; leaving the field or removing itself skips them.
  if (type == MinionKilledType::ByStelvane && _setting.EnableBehavior) {
    for (IMinionBehavior* behavior : _behaviors) behavior->OnDeath(type);
  }
  MinionPool* pool = _pool;
  if (pool) pool->Despawn(*this);
  // Fired after the despawn and also for a minion without a pool.
  _signalBus->Fire(MinionKilledSignal{engine::Ref<Minion>(this), type});
}

void Minion::OnTriggerEnter(engine::Collider& other) {
  if (!_setting.EnableBehavior || !_pool) return;
  for (IMinionBehavior* behavior : _behaviors) behavior->OnMinionTriggerEnter(other);
}

void Minion::Update() {
  if (!_isDie && _canHit) Moving();

  engine::Transform& transform = GetTransform();
  // Read after Moving, and used for both the wall and the field checks below.
  const glm::vec3 position = transform.LocalPosition();
  if (position.x < _leftWall) {
    ChangeDirection({1, 0});
  } else if (position.x > _rightWall) {
    ChangeDirection({-1, 0});
  }

  if (_target->IsInGroup(AttackableGroup::None) && !_isDie) {
    const glm::vec3 world = transform.Position();
    const glm::vec2 view = _mainCamera->WorldToViewport({world.x, world.y});
    // Viewport coordinates run from 0 to 1 across the screen. Once the centre has been inside, the
    // group stays Enemy even if the minion drifts out again.
    if (view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1) _target->SetGroup(AttackableGroup::Enemy);
  }

  const float y = position.y;
  const bool offScreen = y < _battlefieldSystem->BottomScreenLine() || y > _battlefieldSystem->TopScreenLine();
  const bool outOfField = y < _moveBoundary.y || y > _moveBoundary.y + _moveBoundary.height;
  // Both limits must be passed, so a minion still on screen or still within its boundary lives on.
  if (!_isDie && offScreen && outOfField) BeKilled(MinionKilledType::ByOutOfBoundary);

  // A minion killed above is back in its pool: its behaviours have had their last word.
  if (_setting.EnableBehavior && !_isDie) {
    for (IMinionBehavior* behavior : _behaviors) behavior->OnUpdate();
  }
}

// Moves by one of three ways, in order of precedence: the hit speed, the move target, then the
// free course. The push and the slow timer advance in all three.
void Minion::Moving() {
  const float dt = _clock->DeltaTime();
  _pushHandler->Step(dt);

  if (_isSlow) {
    _slowTime -= dt;
    if (_slowTime <= 0) {
      _isSlow = false;
      _speedRate = std::max(0.0f, _speedRate + _slowDownRate);
      SetSlowSpeed();
    }
  }

  engine::Transform& transform = GetTransform();
  if (_isHit) {
    _hitTime -= dt;
    if (_hitTime <= 0) _isHit = false;
    // Only the direction is kept and the hit speed replaces the length: (3, 4) at hit speed 1 over
    // 0.1 s moves (0.06, 0.08). The check avoids dividing by a zero length.
    const float length = glm::length(_moveVelocity);
    if (length > 0) {
      transform.SetLocalPosition(transform.LocalPosition() +
                                 _moveVelocity / length * static_cast<float>(_setting.BeHitSpeed) * dt);
    }
  } else if (_moveTarget) {
    const glm::vec3 from = transform.Position();
    const glm::vec3 to = *_moveTarget;
    const float step = _setting.Speed * _speedRate * dt;
    const float distance = glm::distance(from, to);
    // Lands exactly on a target within one step, which also covers a distance of 0 that could not
    // be divided by.
    transform.SetPosition(distance <= step ? to : from + (to - from) / distance * step);
  } else {
    transform.SetLocalPosition(transform.LocalPosition() + _moveVelocity * dt);
  }
}

void Minion::OnBeingAttacked(double damage) {
  _isHit = true;
  // Every hit restarts the time at hit speed.
  _hitTime = _setting.BeHitSpeedChangeTime;
  if (_setting.EnableBehavior) {
    for (IMinionBehavior* behavior : _behaviors) behavior->OnTakeDamage(damage);
  }
  // The hit may have killed it; a minion back in its pool is not punched or pushed.
  if (!_pool) return;
  _scaleHandler->PunchScale();
  if (_canKnockBack) _pushHandler->ApplyPush({0, 1}, kKnockBackSpeed, kKnockBackDecay);
}

void Minion::OnHealthValueChanged(double, double to) { ShowHp(to); }

void Minion::OnDied() {
  if (_isDie) return;
  if (_cameraController) _cameraController->ShakeCamera();
  if (_hapticSystem) _hapticSystem->VibrateLight();
  BeKilled(MinionKilledType::ByStelvane);
  if (_gamePlaySystem) _gamePlaySystem->NotifyMinionHealthChanged(_setting.HP);
}

void Minion::OnQuorathKilled(const QuorathKilledSignal&) {
  // A random delay of up to a second spreads the removals out, so the minions do not all vanish in
  // one frame.
  StartRoutine(KillLater(_random->Range(0.0f, 1.0f)), "KillLater");
}

Routine Minion::KillLater(float seconds) {
  co_await RealSeconds(seconds);
  BeKilled(MinionKilledType::BySelf);
}

void Minion::ShowHp(double value) {
  if (_hpText) _hpText->SetText(BigNumberUtils::FormatNumber(value));
}

}  // namespace stelvane
