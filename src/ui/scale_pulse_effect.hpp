#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class TweenRunner;
}

namespace stelvane {

/// Breathes: grows to `_targetScaleFactor` times its size and back, for as long as it is on.
class ScalePulseEffect final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _targetScaleFactor = 1.2f;
  float _duration = 0.5f;
  engine::Ease _easeType = engine::Ease::InOutSine;
  glm::vec3 _originalScale{1, 1, 1};
  engine::Tween _scaleTween;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
