/*
 * Adds up frame time and, when the deadline passes, starts the next area and moves the index on,
 * wrapping round.
 */
#include "ui/preview/magic_show_frost_area_vizuv.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/fields.hpp"
#include "ui/preview/magic_show_frost_area.hpp"

namespace stelvane {

void MagicShowFrostAreaVizuv::Describe(engine::Fields& fields) { fields.Objects("areas", _areas); }

void MagicShowFrostAreaVizuv::Update() {
  _time += _clock->DeltaTime();
  if (_time < _nextAttackTime || _areas.empty()) return;
  _nextAttackTime = _time + AttackInterval;
  // An empty slot still uses up its turn.
  if (_areas[_index]) _areas[_index]->StartMove();
  _index = (_index + 1) % _areas.size();
}

}  // namespace stelvane
