/*
 * Spawns batches of weaker copies from a routine that is started when the minion enters play and
 * stopped when it leaves.
 */
#include "battle/minion/behaviours/minion_split.hpp"

#include "battle/minion/behaviours/offspring_setting.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void MinionSplit::Describe(engine::Fields& fields) {
  fields.Value("numberOfMinions", _numberOfMinions);
  fields.Value("spawnInterval", _spawnInterval);
  fields.Value("hpRate", _hpRate);
}

void MinionSplit::OnEnableBehavior() {
  // Ends a routine still held, so that two never spawn side by side.
  Stop();
  _routine = StartRoutine(Split(), "Split");
}

void MinionSplit::OnDisableBehavior() { Stop(); }

void MinionSplit::Stop() {
  if (_routine) StopRoutine(*_routine);
  _routine.reset();
}

Routine MinionSplit::Split() {
  while (true) {
    // Waits first, so a minion killed within its first interval releases nothing.
    co_await Seconds(_spawnInterval);
    _minionController->SpawnMinions(MakeOffspringSetting(_minion->Setting(), GetTransform().Position(), _hpRate),
                                    _numberOfMinions);
  }
}

}  // namespace stelvane
