#pragma once

#include <glm/vec2.hpp>

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class RectTransform;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// Floats up by `_offset` pixels and back down, slowly, for as long as it is on.
class UpDownAnimation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _time = 3;
  float _offset = 20;
  engine::RectTransform* _rtf = nullptr;
  glm::vec2 _startPos{0, 0};
  engine::Tween _tween;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
