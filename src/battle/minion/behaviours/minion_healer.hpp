#pragma once

#include "battle/minion/behaviours/nearby_minions.hpp"
#include "battle/minion/minion_behavior.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class ContactSystem;
class FrameClock;
class ParticleSystem;
}  // namespace engine

namespace stelvane {

class MinionScaleHandler;

/// A minion that heals every minion around it, itself included, once every interval, with a pulse whose size
/// shows the reach. The reach grows with the minion.
class MinionHealer final : public BaseMinionBehavior {
 public:
  void Initialize(Minion& minion) override;
  void OnEnableBehavior() override;
  void OnUpdate() override;
  void Describe(engine::Fields& fields) override;

 private:
  void Heal();

  Injected<engine::ContactSystem> _contacts;
  Injected<engine::FrameClock> _clock;
  float _healRadius = 5;
  float _healPercentagePerSecond = 0.02f;
  float _healInterval = 1;
  float _ratio = 0.4f;
  engine::ParticleSystem* _healEffect = nullptr;
  MinionScaleHandler* _scaleHandler = nullptr;
  float _healTimer = 0;
  NearbyMinions _nearby;
};

}  // namespace stelvane
