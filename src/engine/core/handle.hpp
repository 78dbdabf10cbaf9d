#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SlotTable;

/// One life of one object: an index into a slot table and the generation that the slot had when the
/// object took it. Once the object is gone the slot's generation moves on, so every copy of the handle
/// reads as dead, even when the slot is reused by the next object (or by the next life of a pooled one).
class Handle {
 public:
  Handle() = default;

  bool Alive() const;
  explicit operator bool() const { return Alive(); }
  /// The object this handle names, or null once its life has ended.
  void* Target() const;

  std::uint32_t Index() const { return _index; }
  std::uint32_t Generation() const { return _generation; }
  /// A number that tells lives apart, for maps and logs.
  std::uint64_t Key() const { return (std::uint64_t{_generation} << 32) | _index; }

  friend bool operator==(const Handle& a, const Handle& b) {
    return a._table == b._table && a._index == b._index && a._generation == b._generation;
  }

 private:
  friend class SlotTable;
  Handle(const SlotTable* table, std::uint32_t index, std::uint32_t generation)
      : _table(table), _index(index), _generation(generation) {}

  const SlotTable* _table = nullptr;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

/// The slots behind handles. A game owns one and keeps it until everything that holds handles is gone.
class SlotTable {
 public:
  SlotTable() = default;
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  Handle Allocate(void* target);
  /// Ends the life that `handle` names; a second release of the same life does nothing.
  void Release(const Handle& handle);
  /// Points a live slot at another address (an object that moved); dead handles stay dead.
  void Retarget(const Handle& handle, void* target);

  bool Alive(std::uint32_t index, std::uint32_t generation) const {
    return index < _slots.size() && _slots[index].generation == generation && _slots[index].target != nullptr;
  }
  void* Target(std::uint32_t index, std::uint32_t generation) const {
    return Alive(index, generation) ? _slots[index].target : nullptr;
  }
  std::size_t LiveCount() const { return _live; }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
  std::size_t _live = 0;
};

inline bool Handle::Alive() const { return _table != nullptr && _table->Alive(_index, _generation); }
inline void* Handle::Target() const { return _table ? _table->Target(_index, _generation) : nullptr; }

/// An owner for things that are not scene objects (a system, a procedure, a screen's model): callbacks,
/// routines and subscriptions registered with its handle are dropped once it is destroyed.
class Lifetime {
 public:
  explicit Lifetime(SlotTable& table) : _table(&table), _handle(table.Allocate(this)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { End(); }

  const Handle& GetHandle() const { return _handle; }
  /// Ends the life early; everything it owned is dropped as if it were destroyed.
  void End() {
    if (_table) _table->Release(_handle);
    _table = nullptr;
  }

 private:
  SlotTable* _table;
  Handle _handle;
};

}  // namespace engine
