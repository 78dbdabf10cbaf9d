#pragma once

#include "battle/minion/behaviours/nearby_minions.hpp"
#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class ContactSystem;
class FrameClock;
class Random;
}  // namespace engine

namespace stelvane {

class Health;
class LifeStealEffect;

/// A minion that, while hurt, drains a nearby minion (never another drainer) through a visible beam and heals
/// by what it takes. The target belongs to one life on both sides: it is dropped when it dies, leaves reach or
/// play, or when this minion is whole or leaves play itself.
class LifeSteal final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnUpdate() override;
  void OnDisableBehavior() override;
  void Describe(engine::Fields& fields) override;

  /// The minion drained now, if any.
  Health* Target() const { return _target.Get(); }

 private:
  void ChooseTarget();
  void HideBeam();

  Injected<engine::ContactSystem> _contacts;
  Injected<engine::FrameClock> _clock;
  Injected<engine::Random> _random;
  float _stealRadius = 5;
  float _stealPercentagePerSecond = 0.02f;
  LifeStealEffect* _lifeStealEffect = nullptr;
  Health* _health = nullptr;
  Ref<Health> _target;
  NearbyMinions _nearby;
};

}  // namespace stelvane
