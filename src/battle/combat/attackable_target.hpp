#pragma once

#include "battle/combat/attackable_group.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace stelvane {

/// Marks an object that can be hit and announces each hit with its damage. Its owner moves it between
/// groups as the object comes into and out of play.
class AttackableTarget final : public engine::Component {
 public:
  AttackableGroup Group() const { return _group; }
  void SetGroup(AttackableGroup group) { _group = group; }
  bool IsInGroup(AttackableGroup group) const { return _group == group; }
  void DisableAttackable() { _group = AttackableGroup::None; }

  /// Announces a hit; a damage of 0 or less is no hit.
  void BeAttacked(double damage);
  engine::Event<double>& OnBeingAttacked() { return _onBeingAttacked; }

  void Describe(engine::Fields& fields) override;

 private:
  AttackableGroup _group = AttackableGroup::None;
  engine::Event<double> _onBeingAttacked;
};

}  // namespace stelvane
