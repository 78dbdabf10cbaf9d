/*
 * Restarts a skeletal animation on every spawn, after the base class has placed the effect; the
 * animation component is looked up once in Awake, and without one only the base behaviour remains.
 */
#include "battle/effects/skeletal_vfx.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void SkeletalVFX::Describe(engine::Fields& fields) {
  Effect::Describe(fields);
  fields.Value("animationName", _animationName);
}

void SkeletalVFX::Awake() { _animation = GetGameObject().GetComponentInChildren<engine::SkeletonAnimation>(true); }

void SkeletalVFX::OnSpawned(glm::vec3 position, glm::vec3 scale, float rotation, EffectPool* pool) {
  Effect::OnSpawned(position, scale, rotation, pool);
  if (_animation) _animation->SetAnimation(0, _animationName, false);
}

}  // namespace stelvane
