/*
 * Scales the picture to the camera's width once, then places it each frame from the game time, so
 * no rounding error builds up.
 */
#include "battle/field/rolling_battlefield.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

float RollingBattlefield::Offset(double seconds, float speed, float tile) {
  if (tile <= 0) return 0;
  const double t = seconds * speed;
  // Rounding down keeps negative speeds in range: 10 s at -0.25 gives -2.5, and with a tile of 16
  // the offset is 13.5.
  const double offset = t - std::floor(t / tile) * tile;
  return static_cast<float>(std::clamp(offset, 0.0, static_cast<double>(tile)));
}

void RollingBattlefield::Describe(engine::Fields& fields) {
  fields.Value("speed", _speed);
  fields.Value("spriteSize", _spriteSize);
}

void RollingBattlefield::Start() {
  _startPosition = GetTransform().Position();
  if (_spriteSize.x <= 0) return;
  const float k = _mainCamera->Aspect() * 2 * _mainCamera->OrthographicSize() * 100 / _spriteSize.x;
  GetTransform().SetLocalScale({k, k, 1});
  _tileSize = k * _spriteSize.y / 100;
}

void RollingBattlefield::Update() {
  const float offset = Offset(_clock->Time(), _speed, _tileSize);
  GetTransform().SetPosition(_startPosition + glm::vec3(0, offset, 0));
}

}  // namespace stelvane
