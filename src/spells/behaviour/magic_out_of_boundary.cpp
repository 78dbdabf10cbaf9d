#include "spells/behaviour/magic_out_of_boundary.hpp"

#include "battle/field/battlefield_system.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MagicOutOfBoundary::Awake() { _moveBoundary = _battlefieldSystem->VisibleBoundary(); }

void MagicOutOfBoundary::Update() {
  // World space, so a projectile made under a moving parent is still measured against the field.
  const glm::vec3 position = GetTransform().Position();
  const engine::RectF& box = _moveBoundary;
  if (position.x < box.x || position.x > box.x + box.width || position.y < box.y || position.y > box.y + box.height) {
    _onOutOfBoundary.Invoke();
  }
}

}  // namespace stelvane
