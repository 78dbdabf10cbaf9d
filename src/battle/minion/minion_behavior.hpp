#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace stelvane {

class Minion;
enum class MinionKilledType : int;

/// The hooks through which a minion drives the optional behaviours of its kind. They run only in lives
/// spawned with behaviours on, in the order in which the minion collected them, except `Initialize`,
/// which runs once when the minion's object is made.
class IMinionBehavior {
 public:
  virtual void Initialize(Minion& minion) = 0;
  virtual void OnEnableBehavior() = 0;
  virtual void OnDisableBehavior() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnTakeDamage(double damage) = 0;
  /// Only for a death by the Stelvane, before the minion goes back to its pool.
  virtual void OnDeath(MinionKilledType type) = 0;
  virtual void OnMinionTriggerEnter(engine::Collider& other) = 0;

 protected:
  ~IMinionBehavior() = default;
};

/// The base of every behaviour component: every hook does nothing, and `Initialize` keeps the minion.
class BaseMinionBehavior : public engine::Component, public IMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnEnableBehavior() override {}
  void OnDisableBehavior() override {}
  void OnUpdate() override {}
  void OnTakeDamage(double) override {}
  void OnDeath(MinionKilledType) override {}
  void OnMinionTriggerEnter(engine::Collider&) override {}

 protected:
  Minion* _minion = nullptr;
  engine::Transform* CachedTransform = nullptr;
};

}  // namespace stelvane
