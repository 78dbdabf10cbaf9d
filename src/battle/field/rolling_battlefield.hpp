#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class FrameClock;
}  // namespace engine

namespace stelvane {

/// Scrolls the battlefield's picture endlessly down the screen on the game clock: it slides by the scroll
/// speed and jumps back by one tile, so the picture must repeat vertically. It is scaled to span the
/// camera's width.
class RollingBattlefield final : public engine::Component {
 public:
  float TileSize() const { return _tileSize; }
  /// The offset along the up axis at `seconds` of game time, within [0, tile].
  static float Offset(double seconds, float speed, float tile);

  void Describe(engine::Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Injected<engine::Camera> _mainCamera;
  Injected<engine::FrameClock> _clock;
  float _speed = -0.25f;
  glm::vec2 _spriteSize{720, 1600};
  glm::vec3 _startPosition{0.0f};
  float _tileSize = 16;
};

}  // namespace stelvane
