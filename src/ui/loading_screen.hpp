#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Label;
class Random;
class Slider;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// The start-up loading bar. It is not tied to what actually loads: once shown it fills towards 90 % over five to
/// ten seconds, with the percentage beside it, and never goes further; the start-up removes it when it is done.
class LoadingScreen final : public engine::Component {
 public:
  static constexpr float kEnd = 0.9f;
  static constexpr float kHandleShownAbove = 0.03f;

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<engine::Slider> _progress;
  Ref<engine::Label> _progressText;
  Ref<engine::GameObject> _handleSlideArea;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Random> _random;
  engine::Tween _textTween;
  bool _started = false;
};

}  // namespace stelvane
