/*
 * Moves a pointer to and fro a frame at a time and turns its distance from the centre into a
 * multiplier. Start sets the first target, Update walks to it and then picks the opposite one, and
 * Score reads wherever the pointer stands, stopped or not.
 */
#include "ui/result/scoreboard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void Scoreboard::Describe(engine::Fields& fields) {
  fields.Object("pointer", _pointer);
  fields.Value("speed", _speed);
  fields.Value("maxDistance", _maxDistance);
}

int Scoreboard::ScoreAt(float x) {
  const float distance = std::abs(x);
  // The bands mirror around 0 because only the distance counts: x = -50 and x = 50 both give 4.
  if (distance < 22) return 5;
  if (distance > 22 && distance < 76) return 4;
  if (distance > 76 && distance < 141) return 3;
  if (distance > 141 && distance < 227) return 2;
  return 1;
}

int Scoreboard::Score() const { return _pointer ? ScoreAt(_pointer->AnchoredPosition().x) : 1; }

// Enabling the component again sets a stopped pointer moving.
void Scoreboard::OnEnable() { _stopped = false; }

void Scoreboard::Start() {
  if (_pointer) _targetPosition = _pointer->AnchoredPosition().x + _maxDistance;
}

void Scoreboard::Update() {
  if (_stopped || !_pointer) return;
  glm::vec2 position = _pointer->AnchoredPosition();
  const float step = _speed * _clock->DeltaTime();
  if (_movingRight) {
    // Clamping to the target keeps a long frame from overshooting the end of the swing.
    position.x = std::min(position.x + step, _targetPosition);
  } else {
    position.x = std::max(position.x - step, _targetPosition);
  }
  _pointer->SetAnchoredPosition(position);
  // The exact comparison works because min and max return the target itself once it is reached.
  if (position.x != _targetPosition) return;
  _movingRight = !_movingRight;
  // The first leg covers one maxDistance, later ones two, as they run from end to end: from 0 with
  // 260 the targets are 260, then 260 - 520 = -260, then 260 again.
  _targetPosition = position.x + (_movingRight ? 2 : -2) * _maxDistance;
}

}  // namespace stelvane
