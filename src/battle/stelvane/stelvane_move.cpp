#include "battle/stelvane/stelvane_move.hpp"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/event_system.hpp"
#include "framework/composition/game_signals.hpp"

namespace stelvane {

namespace {
// Closer than this to its target the unit counts as standing.
constexpr float kStandingDistance = 0.12f;
}  // namespace

void StelvaneMove::Awake() { _cachedTransform = &GetTransform(); }

void StelvaneMove::Start() {
  // A copy taken once: the rectangle of the screen the battle began on.
  _moveBoundary = _battlefieldSystem->StelvaneMoveBoundary();
}

void StelvaneMove::OnPressDown(glm::vec2 screenPosition) {
  // A touch on a button or a panel belongs to the interface, not to the battlefield.
  if (_eventSystem && _eventSystem->Raycast(screenPosition)) return;
  SetPressed(true);
  _signalBus->Fire(PlayerPressDownSignal{});
}

void StelvaneMove::OnPressUp() {
  // Told also for a press that began over the interface: any release starts bullet time.
  SetPressed(false);
  _signalBus->Fire(PlayerPressUpSignal{});
}

void StelvaneMove::SetPressed(bool pressed) {
  _pressed = pressed;
  if (!pressed) ShowMoving(false);
}

void StelvaneMove::Update() {
  ReadInput();
  const GamePlayState state = _gamePlaySystem->State();
  const bool inPlay = state == GamePlayState::GameStarted || state == GamePlayState::PhaseEnd;
  if (!inPlay || _stelvane->IsDie() || !_stelvane->IsStarted() || !_pressed || !_playerInput) {
    ShowMoving(false);
    return;
  }
  Follow(_playerInput->PointerPosition());
}

void StelvaneMove::ReadInput() {
  if (!_playerInput) return;
  for (const engine::PointerEvent& event : _playerInput->PointerEvents()) {
    if (event.phase == engine::PointerPhase::Down) OnPressDown(event.position);
    if (event.phase == engine::PointerPhase::Up) OnPressUp();
  }
}

void StelvaneMove::Follow(glm::vec2 screenPosition) {
  const glm::vec2 world = _mainCamera->ScreenToWorld(screenPosition);
  glm::vec3 target{world.x, world.y + FingerOffset, 0};
  target.x = std::clamp(target.x, _moveBoundary.x, _moveBoundary.Right());
  target.y = std::clamp(target.y, _moveBoundary.y, _moveBoundary.Bottom());
  const float t = std::clamp(_clock->DeltaTime() * _stelvane->Speed(), 0.0f, 1.0f);
  const glm::vec3 from = _cachedTransform->LocalPosition();
  const glm::vec3 to = glm::mix(from, target, t);
  _cachedTransform->SetLocalPosition(to);
  ShowMoving(glm::distance(to, target) > kStandingDistance);
}

void StelvaneMove::ShowMoving(bool moving) {
  if (moving == _moving) return;
  _moving = moving;
  engine::SkeletonAnimation* animation = _stelvane->Animation();
  if (!animation) return;
  // Only the two poses of flight are swapped; a death or a cast on the track is left alone.
  const std::string_view current = animation->CurrentAnimation(0);
  if (moving && current == Stelvane::AnimationIdle) animation->SetAnimation(0, AnimationMove, true);
  if (!moving && current == AnimationMove) animation->SetAnimation(0, Stelvane::AnimationIdle, true);
}

}  // namespace stelvane
