#pragma once

#include <functional>

#include "engine/animation/sequence.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class CanvasGroup;
class TweenRunner;
}  // namespace engine

namespace stelvane {

/// Flashes its canvas group in and out a few times, then tells its caller.
class ImageFlicker final : public engine::Component {
 public:
  void StartFlicker(std::function<void()> onComplete = {});
  /// Ends a flicker under way where it is, without telling its caller.
  void StopFlicker();

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  float _flickerDuration = 0.5f;
  int _loopCount = 3;
  Ref<engine::CanvasGroup> _cgImg;
  engine::Sequence _flickerSequence;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
