/*
 * Drives coroutines frame by frame on behalf of their owners. Start runs a routine to its first
 * wait and keeps its frame in an entry; Step then finds the innermost awaited routine of a live
 * entry, resumes it once its wait is over, and climbs back to the parents as children end. While a
 * routine runs, Stop and StopOwnedBy only clear the entry's owner and Start fills a second list,
 * so a running frame is not destroyed by them. The sweep after the step destroys what is dead.
 */
#include "engine/core/routine.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace engine {

bool Routine::Awaiter::await_suspend(HandleType parent) {
  auto& promise = child.promise();
  promise.parent = parent;
  promise.runner = parent.promise().runner;
  // Advance follows this link from the outermost frame down to the one that really waits.
  parent.promise().child = child;
  parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, {}};
  child.resume();
  if (!child.done()) return true;
  parent.promise().child = {};
  return false;  // it ended without waiting: the parent goes straight on
}

void WaitAwaiter::await_suspend(Routine::HandleType handle) {
  auto& promise = handle.promise();
  promise.wait = std::move(wait);
  // Advance resumes nothing until the frame number has passed this one, so even a wait of zero
  // frames lasts until the next.
  promise.waitFrame = promise.runner ? promise.runner->CurrentFrame() : 0;
  promise.waited = 0;
}

RoutineId RoutineRunner::Start(const Handle& owner, Routine routine, std::string name) {
  // The frame is no longer owned by the Routine, so each path below must destroy it or store it in
  // an entry.
  auto handle = routine.Release();
  if (!handle) return {};
  if (!owner.Alive()) {
    handle.destroy();
    return {};
  }
  handle.promise().runner = this;
  Entry entry{++_lastId, owner, handle, std::move(name)};
  const bool wasStepping = _stepping;
  _stepping = true;  // a stop asked for during the first run waits until it is over
  handle.resume();
  // Put back rather than cleared, because a running routine may call Start itself.
  _stepping = wasStepping;
  if (handle.done()) {
    if (handle.promise().error) Fail(entry, handle.promise().error);
    handle.destroy();
    // The id is nonzero although no entry exists, so IsRunning reports false for it.
    return RoutineId(entry.id);
  }
  const RoutineId id(entry.id);
  (wasStepping ? _started : _entries).push_back(std::move(entry));
  if (!wasStepping) {
    // The routine may have stopped itself or its owner during the first run.
    std::erase_if(_entries, [](Entry& e) {
      if (e.handle && e.owner.Alive()) return false;
      DestroyFrame(e.handle);
      return true;
    });
  }
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto* list : {&_entries, &_started}) {
    for (Entry& entry : *list) {
      if (entry.id != id.Value() || !entry.handle) continue;
      if (_stepping) {
        // A default handle is never alive, so Step skips the entry and its sweep removes it.
        entry.owner = Handle();  // ended after the step, where it is safe to destroy
      } else {
        DestroyFrame(entry.handle);
        entry.handle = {};
      }
    }
  }
  if (!_stepping) std::erase_if(_entries, [](const Entry& entry) { return !entry.handle; });
}

void RoutineRunner::StopOwnedBy(const Handle& owner) {
  for (auto* list : {&_entries, &_started}) {
    for (Entry& entry : *list) {
      // Compares identity, not liveness, so routines of an owner that was already released are
      // found too.
      if (entry.owner == owner) {
        if (_stepping) {
          entry.owner = Handle();
        } else {
          DestroyFrame(entry.handle);
          entry.handle = {};
        }
      }
    }
  }
  if (!_stepping) std::erase_if(_entries, [](const Entry& entry) { return !entry.handle; });
}

void RoutineRunner::StopAll() {
  for (auto* list : {&_entries, &_started}) {
    for (Entry& entry : *list) DestroyFrame(entry.handle);
    list->clear();
  }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  for (const auto* list : {&_entries, &_started}) {
    for (const Entry& entry : *list) {
      // A stopped entry can stay listed until the sweep, so being found is not enough.
      if (entry.id == id.Value()) return entry.handle && entry.owner.Alive();
    }
  }
  return false;
}

void RoutineRunner::Step(std::int64_t frame, double delta, double unscaledDelta) {
  _frame = frame;
  _stepping = true;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    // Start appends to the other list while stepping, so it cannot reallocate this one and leave
    // the reference dangling.
    Entry& entry = _entries[i];
    if (!entry.handle || !entry.owner.Alive()) continue;
    if (Advance(entry, delta, unscaledDelta)) {
      if (entry.handle.promise().error) Fail(entry, entry.handle.promise().error);
      entry.owner = Handle();
    }
  }
  _stepping = false;
  std::erase_if(_entries, [](Entry& entry) {
    if (entry.handle && entry.owner.Alive()) return false;
    DestroyFrame(entry.handle);
    return true;
  });
  for (Entry& entry : _started) {
    if (entry.owner.Alive()) {
      _entries.push_back(std::move(entry));
    } else {
      DestroyFrame(entry.handle);
    }
  }
  _started.clear();
}

bool RoutineRunner::Advance(Entry& entry, double delta, double unscaledDelta) {
  auto handle = entry.handle;
  while (handle.promise().child) handle = handle.promise().child;
  auto& promise = handle.promise();
  if (_frame <= promise.waitFrame) return false;
  bool ready = false;
  switch (promise.wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Child:
      ready = true;
      break;
    case RoutineWait::Kind::Frames:
      // Two frames begun in frame 10: frame 11 gives 1 and waits on, frame 12 gives 2 and resumes.
      ready = _frame - promise.waitFrame >= static_cast<std::int64_t>(promise.wait.amount);
      break;
    case RoutineWait::Kind::Seconds:
      promise.waited += delta;
      // Ten deltas of 0.1 add up to slightly less than 1, so without the tolerance a one-second
      // wait would take an eleventh step.
      ready = promise.waited >= promise.wait.amount - 1e-9;
      break;
    case RoutineWait::Kind::RealSeconds:
      promise.waited += unscaledDelta;
      ready = promise.waited >= promise.wait.amount - 1e-9;
      break;
    case RoutineWait::Kind::Until:
      ready = promise.wait.condition();
      break;
    case RoutineWait::Kind::While:
      ready = !promise.wait.condition();
      break;
  }
  if (!ready) return false;
  // Cleared before resuming, since the routine may set its next wait during the resume.
  promise.wait = {};
  handle.resume();
  // A child that ended hands control back to its parent in the same frame.
  while (handle.done() && handle.promise().parent) {
    // Copied out first, because the resumed parent may drop the child and destroy the frame that
    // holds this link.
    auto parent = handle.promise().parent;
    parent.promise().child = {};
    parent.resume();
    handle = parent;
  }
  return entry.handle.done();
}

// An error in an awaited child is rethrown inside its parent, so only one that escapes the
// outermost routine arrives here.
void RoutineRunner::Fail(const Entry& entry, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    _log.Error("Routine '{}' failed: {}", entry.name.empty() ? "unnamed" : entry.name, exception.what());
  } catch (...) {
    _log.Error("Routine '{}' failed with an unknown exception", entry.name.empty() ? "unnamed" : entry.name);
  }
}

void RoutineRunner::DestroyFrame(Routine::HandleType handle) {
  if (handle) handle.destroy();  // destroys the frames of the children it awaits too
}

}  // namespace engine
