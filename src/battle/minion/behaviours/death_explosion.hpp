#pragma once

#include "battle/minion/minion_behavior.hpp"
#include "engine/animation/tween.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class ContactSystem;
class SpriteRenderer;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class MinionScaleHandler;
class VFXSystem;

/// A minion with a flickering danger circle around it that, killed by the player, blows up and hurts the
/// Stelvane inside the circle. The circle's picture has a radius of `CircleRadius` at scale 1, so what the
/// player sees is what hurts.
class DeathExplosion final : public BaseMinionBehavior {
 public:
  static constexpr float CircleRadius = 2.45f;

  void Initialize(Minion& minion) override;
  void OnEnableBehavior() override;
  void OnDisableBehavior() override;
  void OnDeath(MinionKilledType type) override;
  void Describe(engine::Fields& fields) override;

  float ExplosionRadius() const { return _explosionRadius; }

 private:
  void StopFlicker();

  Injected<engine::ContactSystem> _contacts;
  Injected<engine::TweenRunner> _tweens;
  Injected<VFXSystem> _vfxSystem{kOptional};
  float _explosionRadius = 3;
  float _explosionDamage = 50;
  float _flickerMinAlpha = 0.3f;
  float _flickerMaxAlpha = 0.8f;
  float _flickerDuration = 1;
  engine::SpriteRenderer* _dangerCircle = nullptr;
  MinionScaleHandler* _scaleHandler = nullptr;
  engine::Tween _flicker;
};

}  // namespace stelvane
