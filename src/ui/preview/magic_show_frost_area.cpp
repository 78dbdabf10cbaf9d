/*
 * Switches the object on, resets it to its local origin and tweens it upwards; completing the
 * tween switches the object off, and OnDisable kills tweens still tied to the transform.
 */
#include "ui/preview/magic_show_frost_area.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MagicShowFrostArea::StartMove() {
  GetGameObject().SetActive(true);
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition({0, 0, 0});
  engine::GameObject* self = &GetGameObject();
  _tweens->MoveLocalY(transform, RiseHeight, RiseSeconds).OnComplete([self] { self->SetActive(false); });
}

void MagicShowFrostArea::OnDisable() { _tweens->KillTweensOf(GetTransform().GetHandle()); }

}  // namespace stelvane
