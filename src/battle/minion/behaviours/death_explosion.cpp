/*
 * Shows a pulsing danger circle while the behaviour is enabled and deals area damage when the
 * minion dies. OnEnableBehavior sizes the circle and starts a looping fade, StopFlicker ends it,
 * and OnDeath works out the blast from the same radius field. Initialize must come first, since
 * OnDeath reads the scale handler it stores. Without a danger circle only the picture is missing;
 * the blast still happens.
 */
#include "battle/minion/behaviours/death_explosion.hpp"

#include <string>
#include <vector>

#include "battle/combat/battle_layers.hpp"
#include "battle/effects/vfx_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_scale_handler.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "engine/animation/sequence.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/constants/constant.hpp"

namespace stelvane {

void DeathExplosion::Describe(engine::Fields& fields) {
  fields.Value("explosionRadius", _explosionRadius);
  fields.Value("explosionDamage", _explosionDamage);
  fields.Value("flickerMinAlpha", _flickerMinAlpha);
  fields.Value("flickerMaxAlpha", _flickerMaxAlpha);
  fields.Value("flickerDuration", _flickerDuration);
  fields.Object("dangerCircle", _dangerCircle);
}

void DeathExplosion::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _scaleHandler = &minion.ScaleHandler();
}

void DeathExplosion::OnEnableBehavior() {
  if (!_dangerCircle) return;
  // Fits the picture to the blast radius: 3 / 2.45 is about 1.22, and a picture of radius 2.45 at
  // that scale is 3 wide from its centre.
  const float size = _explosionRadius / CircleRadius;
  _dangerCircle->GetTransform().SetLocalScale({size, size, 1});
  StopFlicker();
  engine::SpriteRenderer* circle = _dangerCircle;
  const auto alpha = [circle] { return circle->GetColor().a; };
  const auto setAlpha = [circle](float a) { circle->SetColor({1, 1, 1, a}); };
  setAlpha(_flickerMinAlpha);
  const engine::Handle& owner = circle->GetHandle();
  engine::Sequence sequence = _tweens->CreateSequence(owner);
  // With the defaults one cycle fades from 0.3 to 0.8 and back, a second each way, so it ends at
  // the alpha it began with and repeats without a jump.
  sequence.Append(_tweens->Fade(owner, alpha, setAlpha, _flickerMaxAlpha, _flickerDuration));
  sequence.Append(_tweens->Fade(owner, alpha, setAlpha, _flickerMinAlpha, _flickerDuration));
  sequence.SetLoops(-1);
  _flicker = sequence;
}

void DeathExplosion::OnDisableBehavior() { StopFlicker(); }

void DeathExplosion::StopFlicker() {
  if (_flicker.IsActive()) _flicker.Kill();
  _flicker = {};
}

void DeathExplosion::OnDeath(MinionKilledType) {
  // A minion that has grown blasts wider: a radius of 3 at scale 1.5 reaches 4.5.
  const float radius = _explosionRadius * _scaleHandler->CurrentScale();
  const glm::vec3 at = CachedTransform->Position();
  std::vector<engine::Collider*> found;
  _contacts->OverlapCircle({at.x, at.y}, radius, engine::LayerBit(BattleLayers::Stelvane), found, 2);
  // Only the first collider found is used, so a Stelvane found through two colliders is hurt once.
  if (!found.empty()) {
    // The blast may kill the Stelvane, which ends the battle's spells in the middle of whatever hit this minion.
    if (auto* stelvane = found.front()->GetGameObject().GetComponent<Stelvane>())
      stelvane->TakeDamage(_explosionDamage);
  }
  if (_vfxSystem) {
    _vfxSystem->PlayEffect(std::string(Constant::MinionDeathVfxName), at, glm::vec3(radius), 0, "Default");
  }
}

}  // namespace stelvane
