/*
 * Moves the boss to its post and then from one random point to the next while it is fought. Entry
 * either starts Roam at once or flies in first with health disabled, and the end of that flight
 * enables health and starts Roam. Update polls IsDie to leave for the end state.
 */
#include "battle/quorath/quorath_attack_state.hpp"

#include <glm/geometric.hpp>

#include "battle/combat/health.hpp"
#include "battle/field/viewport_points.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/quorath/quorath_state_manager.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "framework/engine_names.hpp"

namespace stelvane {

void QuorathAttackState::EnterState() {
  _quorath->Show();
  _speed = _quorath->MoveSpeed();
  engine::Transform& transform = _quorath->CachedTransform();
  const glm::vec3 post =
      ViewportPoints::ToWorld(*_mainCamera, {QuorathStateManager::PostViewportX, QuorathStateManager::PostViewportY});
  if (glm::distance(transform.Position(), post) < PostTolerance) {
    StartRoaming();
    return;
  }
  // Out of reach until it has arrived.
  _quorath->GetHealth().SetEnabled(false);
  _tweens->Move(transform, post, FlyInSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
    _quorath->GetHealth().SetEnabled(true);
    StartRoaming();
  });
}

void QuorathAttackState::ExitState() {
  // Stopped before the tweens are killed, since Roam takes an inactive leg as an arrival and would
  // begin another.
  if (IsRoaming()) _quorath->StopRoutine(_roaming);
  _roaming = RoutineId();
  _tweens->KillTweensOf(_quorath->CachedTransform().GetHandle());
}

void QuorathAttackState::Update() {
  if (_quorath->IsDie()) _manager->ChangeState(QuorathState::End);
}

bool QuorathAttackState::IsRoaming() const {
  return _roaming != RoutineId() && _quorath->GetGameObject().GetScene().Routines().IsRunning(_roaming);
}

void QuorathAttackState::StartRoaming() { _roaming = _quorath->StartRoutine(Roam(), "Roam"); }

Routine QuorathAttackState::Roam() {
  // The speed test also keeps a zero divisor out of the leg time below; a cleared _isMove lets the
  // current leg finish first.
  while (_quorath->IsMove() && _speed > 0) {
    const engine::RectF& box = _quorath->MoveBoundary();
    const float u1 = _random->Value();
    const float u2 = _random->Value();
    // With x = -2, width = 4 and u1 = 0.75 the point lies at x = 1; 3 units away at speed 1.5, it
    // takes 2 seconds.
    const glm::vec3 point{box.x + box.width * u1, box.y + box.height * u2, 0};
    engine::Transform& transform = _quorath->CachedTransform();
    const float seconds = glm::distance(transform.Position(), point) / _speed;
    engine::Tween leg = _tweens->Move(transform, point, seconds).SetEase(engine::Ease::Linear);
    co_await Until([leg] { return !leg.IsActive(); });
  }
}

}  // namespace stelvane
