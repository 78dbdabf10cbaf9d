#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "battle/minion/minion_setting.hpp"
#include "battle/unit/unit.hpp"
#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/render/draw_types.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class FrameClock;
class GameObject;
class Random;
class SignalBus;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace stelvane {

class Attacker;
class AttackableTarget;
class BattlefieldSystem;
class CameraController;
class GamePlaySystem;
class HapticSystem;
class Health;
class IMinionBehavior;
class MinionPool;
class MinionPushHandler;
class MinionScaleHandler;
enum class MinionKilledType : int;
struct QuorathKilledSignal;

/// One pooled minion's life: it drifts along its start direction, bounces off the side walls of the
/// Stelvane's field, becomes hittable once on screen, reacts to hits, takes slows, pulls and pushes from
/// spells, and reports how it died before going back to its pool. Every spawn resets what a life changed.
class Minion : public Unit, public engine::TriggerListener {
 public:
  using MinionPool = stelvane::MinionPool;
  static constexpr float InitialSpeedRate = 1;

  /// Collects the behaviours of the object and its children and initialises each once.
  void CollectBehaviors();
  virtual void OnSpawned(const MinionSetting& setting, MinionPool* pool);
  virtual void OnDespawned();
  /// Back to the pool without a report.
  virtual void Dispose();

  int MinionId() const { return _setting.MinionId; }
  bool IsAttackable() const;
  const MinionSetting& Setting() const { return _setting; }

  void ApplySpeedRate(float delta, bool needEffect);
  void ResetSpeedRate(float delta);
  /// The velocity at the current speed rate; a bounce made earlier is lost.
  virtual void SetSlowSpeed();
  void AddSpeed(glm::vec3 vector);
  /// Ignored while a slow runs.
  void ApplySlow(float slowTime, float slowDownRate);
  void ApplyExternalMovement(glm::vec2 direction, float pullSpeed, float distanceFactor);
  void ApplyScale(float scaleRate);
  void SetKnockBack(bool active) { _canKnockBack = active; }
  void SetMoveTargetPosition(std::optional<glm::vec3> target) { _moveTarget = target; }
  /// Reflects the velocity about `normal`.
  void ChangeDirection(glm::vec2 normal);
  void BeKilled(MinionKilledType type);

  float SpeedRate() const { return _speedRate; }
  glm::vec3 MoveVelocity() const { return _moveVelocity; }
  float LeftWall() const { return _leftWall; }
  float RightWall() const { return _rightWall; }
  bool IsHit() const { return _isHit; }
  bool CanKnockBack() const { return _canKnockBack; }
  MinionPool* Pool() const { return _pool; }
  MinionPushHandler& PushHandler() const { return *_pushHandler; }
  MinionScaleHandler& ScaleHandler() const { return *_scaleHandler; }
  Health& GetHealth() const { return *_health; }
  AttackableTarget& Target() const { return *_target; }
  const std::vector<IMinionBehavior*>& Behaviors() const { return _behaviors; }

  void OnTriggerEnter(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  virtual void Moving();

 private:
  void OnBeingAttacked(double damage);
  void OnHealthValueChanged(double from, double to);
  void OnDied();
  void OnQuorathKilled(const QuorathKilledSignal&);
  Routine KillLater(float seconds);
  void ShowHp(double value);
  void Unsubscribe();

  Injected<BattlefieldSystem> _battlefieldSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<HapticSystem> _hapticSystem{engine::kOptional};
  Injected<CameraController> _cameraController{engine::kOptional};
  Injected<GamePlaySystem> _gamePlaySystem{engine::kOptional};
  Injected<engine::Camera> _mainCamera;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Random> _random;

  // Parts of the template's own tree, by pointer: a reference would read as null from the second life on.
  engine::WorldText* _hpText = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::GameObject* _slowDownMark = nullptr;
  engine::GameObject* _speedUpMark = nullptr;
  MinionPushHandler* _pushHandler = nullptr;
  MinionScaleHandler* _scaleHandler = nullptr;
  Attacker* _attacker = nullptr;
  AttackableTarget* _target = nullptr;
  Health* _health = nullptr;
  std::vector<IMinionBehavior*> _behaviors;
  bool _collected = false;

  MinionSetting _setting;
  engine::RectF _moveBoundary;
  glm::vec3 _originMoveVelocity{0.0f};
  glm::vec3 _moveVelocity{0.0f};
  bool _canHit = false;
  bool _isSlow = false;
  float _slowTime = 0;
  float _slowDownRate = 0;
  float _speedRate = InitialSpeedRate;
  bool _isHit = false;
  float _hitTime = 0;
  float _startAngle = 0;
  glm::vec2 _minionSize{0.0f};
  float _leftWall = 0;
  float _rightWall = 0;
  MinionPool* _pool = nullptr;
  bool _canKnockBack = false;
  std::optional<glm::vec3> _moveTarget;
  engine::Event<double>::Id _attackedId = 0;
  engine::Event<double, double>::Id _valueChangedId = 0;
  engine::Event<>::Id _diedId = 0;
  bool _subscribedToQuorath = false;
};

}  // namespace stelvane
