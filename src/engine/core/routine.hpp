#pragma once

#include "engine/core/handle.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Log;
class RoutineRunner;

/// What a suspended routine waits for. Every wait lasts at least one frame, also a condition that
/// already holds.
struct RoutineWait {
  enum class Kind { None, Frames, Seconds, RealSeconds, Until, While, Child };
  Kind kind = Kind::None;
  double amount = 0;  // frames or seconds
  std::function<bool()> condition;
};

/// A coroutine that reads from top to bottom: `co_await Seconds(1)`, `co_await Until(...)`,
/// `co_await OtherRoutine()`. It does nothing until a runner starts it; then it runs to its first wait
/// inside the starting call. A routine that is dropped before it ends is destroyed where it waits.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::int64_t waitFrame = 0;  // the frame in which the wait began
    double waited = 0;           // seconds counted towards a timed wait
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;
    RoutineRunner* runner = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  HandleType Release() { return std::exchange(_handle, {}); }

  /// Awaiting a routine runs it as part of the awaiting one, which goes on when it ends.
  struct Awaiter {
    HandleType child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(HandleType parent);
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && { return Awaiter{_handle}; }

 private:
  explicit Routine(HandleType handle) : _handle(handle) {}
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  HandleType _handle;
};

/// The awaitables. A routine waits on one at a time.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle);
  void await_resume() const noexcept {}
};
/// Scaled seconds: stops while the time scale is 0.
inline WaitAwaiter Seconds(double seconds) { return {{RoutineWait::Kind::Seconds, seconds, {}}}; }
/// Unscaled seconds: runs on at any time scale.
inline WaitAwaiter RealSeconds(double seconds) { return {{RoutineWait::Kind::RealSeconds, seconds, {}}}; }
inline WaitAwaiter NextFrame() { return {{RoutineWait::Kind::Frames, 1, {}}}; }
inline WaitAwaiter Frames(int count) { return {{RoutineWait::Kind::Frames, static_cast<double>(count), {}}}; }
/// Waits until the condition holds, checked once a frame from the next frame on.
inline WaitAwaiter Until(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Until, 0, std::move(condition)}};
}
/// Waits while the condition holds.
inline WaitAwaiter While(std::function<bool()> condition) {
  return {{RoutineWait::Kind::While, 0, std::move(condition)}};
}

/// Names one started routine, to stop it early. Reads as finished once it has ended for any reason.
class RoutineId {
 public:
  RoutineId() = default;
  std::uint64_t Value() const { return _value; }
  explicit operator bool() const { return _value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;

 private:
  friend class RoutineRunner;
  explicit RoutineId(std::uint64_t value) : _value(value) {}
  std::uint64_t _value = 0;
};

/// Runs routines for their owners, once a frame. A routine ends when it returns, when it is stopped,
/// or when its owner dies; an exception that escapes it is logged and ends that routine only.
class RoutineRunner {
 public:
  explicit RoutineRunner(Log& log) : _log(log) {}
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner() { StopAll(); }

  /// Starts `routine` for `owner`; it runs to its first wait before this returns.
  RoutineId Start(const Handle& owner, Routine routine, std::string name = {});
  void Stop(RoutineId id);
  void StopOwnedBy(const Handle& owner);
  void StopAll();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const { return _entries.size(); }

  /// One frame: `delta` is scaled, `unscaledDelta` real time; `frame` must grow by one each call.
  void Step(std::int64_t frame, double delta, double unscaledDelta);
  std::int64_t CurrentFrame() const { return _frame; }

 private:
  struct Entry {
    std::uint64_t id;
    Handle owner;
    Routine::HandleType handle;
    std::string name;
  };
  bool Advance(Entry& entry, double delta, double unscaledDelta);
  void Fail(const Entry& entry, std::exception_ptr error);
  static void DestroyFrame(Routine::HandleType handle);

  Log& _log;
  std::vector<Entry> _entries;
  std::vector<Entry> _started;  // started during a step: stepped from the next frame on
  std::uint64_t _lastId = 0;
  std::int64_t _frame = 0;
  bool _stepping = false;
};

}  // namespace engine
