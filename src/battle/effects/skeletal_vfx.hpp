#pragma once

#include <string>

#include "battle/effects/effect.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace stelvane {

/// An effect that plays its skeletal animation once each time it is handed out.
class SkeletalVFX final : public Effect {
 public:
  void OnSpawned(glm::vec3 position, glm::vec3 scale, float rotation, EffectPool* pool) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  engine::SkeletonAnimation* _animation = nullptr;
  std::string _animationName = "animation";
};

}  // namespace stelvane
