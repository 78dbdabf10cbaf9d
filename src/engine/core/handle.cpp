/*
 * Gives each object a slot, reusing freed ones first, and ends its life by moving the slot's
 * generation on, so that handles from an earlier life stop matching.
 */
#include "engine/core/handle.hpp"

namespace engine {

Handle SlotTable::Allocate(void* target) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  _slots[index].target = target;
  ++_live;
  return Handle(this, index, _slots[index].generation);
}

void SlotTable::Release(const Handle& handle) {
  if (handle._table != this || !Alive(handle._index, handle._generation)) return;
  Slot& slot = _slots[handle._index];
  slot.target = nullptr;
  // A slot released at generation 1 goes on to 2, so the old handle fails while the next object's
  // handle matches.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;  // a default handle has generation 0 and must stay dead
  _free.push_back(handle._index);
  --_live;
}

void SlotTable::Retarget(const Handle& handle, void* target) {
  if (handle._table != this || !Alive(handle._index, handle._generation)) return;
  _slots[handle._index].target = target;
}

}  // namespace engine
