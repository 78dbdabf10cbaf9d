#pragma once

#include "battle/combat/attackable_group.hpp"
#include "engine/core/event.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component.hpp"

namespace stelvane {

class AttackableTarget;

/// Deals a fixed damage to every target its trigger starts touching. Projectiles and minions carry one;
/// a projectile ends itself when told that a contact counted.
class Attacker final : public engine::Component, public engine::TriggerListener {
 public:
  AttackableGroup Group() const { return _group; }
  void SetGroup(AttackableGroup group) { _group = group; }
  double Damage() const { return _damage; }
  void SetDamage(double damage) { _damage = damage; }

  /// Applies the contact rule to `target` (null: an object that cannot be hit). True when it counted.
  bool Attack(AttackableTarget* target);
  /// Raised after every contact that counted, whatever the damage.
  engine::Event<>& OnAttacked() { return _onAttacked; }

  void OnTriggerEnter(engine::Collider& other) override;
  void Describe(engine::Fields& fields) override;

 private:
  AttackableGroup _group = AttackableGroup::None;
  double _damage = 1.0;
  engine::Event<> _onAttacked;
};

}  // namespace stelvane
