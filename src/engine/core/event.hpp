#pragma once

#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks, each held for an owner. Invoking walks the list as it stood when the call began:
/// a callback removed meanwhile is skipped, one added meanwhile waits for the next call, and a callback
/// whose owner has died is dropped.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(const Handle& owner, Callback callback) {
    const Id id = ++_lastId;
    _entries.push_back(Entry{id, owner, std::make_shared<Callback>(std::move(callback))});
    return id;
  }
  void Remove(Id id) {
    std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveOwnedBy(const Handle& owner) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { _entries.clear(); }
  /// Whether the callback is still in the list with a live owner.
  bool Contains(Id id) const {
    for (const Entry& entry : _entries) {
      if (entry.id == id) return entry.owner.Alive();
    }
    return false;
  }
  bool Empty() const { return _entries.empty(); }

  void Invoke(Args... args) {
    if (_entries.empty()) return;
    const Id last = _lastId;
    // The snapshot keeps each callback alive even if it removes itself while it runs.
    std::vector<std::pair<Id, std::shared_ptr<Callback>>> snapshot;
    snapshot.reserve(_entries.size());
    bool dead = false;
    for (const Entry& entry : _entries) {
      if (entry.owner.Alive()) {
        snapshot.emplace_back(entry.id, entry.callback);
      } else {
        dead = true;
      }
    }
    if (dead) std::erase_if(_entries, [](const Entry& entry) { return !entry.owner.Alive(); });
    for (auto& [id, callback] : snapshot) {
      if (id > last || !Contains(id)) continue;
      (*callback)(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Handle owner;
    std::shared_ptr<Callback> callback;
  };
  std::vector<Entry> _entries;
  Id _lastId = 0;
};

}  // namespace engine
