/*
 * Starts an endless linear spin on enable and kills the object's tweens on disable.
 */
#include "ui/auto_rotation.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void AutoRotation::Describe(engine::Fields& fields) { fields.Value("rotateTime", _rotateTime); }

void AutoRotation::OnEnable() {
  // Zeroed first, since the last disable may have stopped the spin at any angle.
  GetTransform().SetLocalRotation(0);
  _tweens->RotateLocal(GetTransform(), -360, _rotateTime, engine::RotateMode::Beyond)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUnscaled();
}

void AutoRotation::OnDisable() { _tweens->KillTweensOf(GetTransform().GetHandle()); }

}  // namespace stelvane
