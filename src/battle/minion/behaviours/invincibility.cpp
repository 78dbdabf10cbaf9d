/*
 * Alternates the minion between vulnerable and immune in a coroutine that switches its Health on
 * and off, with the marker following. Initialize must run first, as SetImmune uses the Health it
 * stores.
 */
#include "battle/minion/behaviours/invincibility.hpp"

#include "battle/combat/health.hpp"
#include "battle/minion/minion.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void Invincibility::Describe(engine::Fields& fields) {
  fields.Value("invincibleInterval", _invincibleInterval);
  fields.Value("invincibleDuration", _invincibleDuration);
  fields.Object("immunityMarker", _immunityMarker);
}

void Invincibility::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _health = &minion.GetHealth();
  if (_immunityMarker) _immunityMarker->SetActive(false);
}

void Invincibility::OnEnableBehavior() {
  Stop();
  _routine = StartRoutine(Cycle(), "Invincibility");
}

// Stopping in the middle of an immune spell would leave Health disabled, so it is switched back on
// once the routine is stopped.
void Invincibility::OnDisableBehavior() {
  Stop();
  SetImmune(false);
}

void Invincibility::Stop() {
  if (_routine) StopRoutine(*_routine);
  _routine.reset();
}

void Invincibility::SetImmune(bool immune) {
  _health->SetEnabled(!immune);
  if (_immunityMarker) _immunityMarker->SetActive(immune);
}

// With the defaults immunity lasts from about 10 to 12 seconds after enabling, then from 22 to 24.
Routine Invincibility::Cycle() {
  while (true) {
    co_await Seconds(_invincibleInterval);
    SetImmune(true);
    co_await Seconds(_invincibleDuration);
    SetImmune(false);
  }
}

}  // namespace stelvane
