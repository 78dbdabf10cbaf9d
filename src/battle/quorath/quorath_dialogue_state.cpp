/*
 * Shows the boss, starts its flight to the post in the camera's view and then polls IsMove, which
 * StartAction sets, to hand over to the attack state.
 */
#include "battle/quorath/quorath_dialogue_state.hpp"

#include "battle/field/viewport_points.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void QuorathDialogueState::EnterState() {
  _quorath->Show();
  const glm::vec3 post =
      ViewportPoints::ToWorld(*_mainCamera, {QuorathStateManager::PostViewportX, QuorathStateManager::PostViewportY});
  _tweens->Move(_quorath->CachedTransform(), post, FlyInSeconds).SetEase(engine::Ease::OutBack);
}

void QuorathDialogueState::Update() {
  if (_quorath->IsMove()) _manager->ChangeState(QuorathState::Attack);
}

}  // namespace stelvane
