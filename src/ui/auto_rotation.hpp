#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class TweenRunner;
}

namespace stelvane {

/// Turns its object clockwise for ever, one turn every `_rotateTime` seconds of real time.
class AutoRotation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _rotateTime = 1;
  Injected<engine::TweenRunner> _tweens;
};

}  // namespace stelvane
