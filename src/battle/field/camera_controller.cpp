#include "battle/field/camera_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera_impulse.hpp"

namespace stelvane {

void CameraController::ShakeCamera() {
  const float x = _random->Range(MinVelocity, MaxVelocity);
  const float y = _random->Range(MinVelocity, MaxVelocity);
  _impulseSource->Generate({x, y});
}

}  // namespace stelvane
