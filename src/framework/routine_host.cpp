/*
 * Wraps plain callbacks in small coroutines that wait and then call, and starts them on this
 * component.
 */
#include "framework/routine_host.hpp"

namespace stelvane {

namespace {
// The callbacks are taken by value so that the coroutine frame owns them for the whole wait.
Routine CallWhen(std::function<bool()> condition, std::function<void()> action) {
  co_await Until(std::move(condition));
  action();
}

Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}
}  // namespace

RoutineId RoutineHost::CallUntil(std::function<bool()> condition, std::function<void()> action) {
  return StartRoutine(CallWhen(std::move(condition), std::move(action)), "CallUntil");
}

RoutineId RoutineHost::DelayedCall(float seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)), "DelayedCall");
}

}  // namespace stelvane
