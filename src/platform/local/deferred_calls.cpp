/*
 * Keeps callbacks with the seconds each has left and runs those whose time is up.
 */
#include "platform/local/deferred_calls.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace stelvane::platform {

void DeferredCalls::After(double seconds, std::function<void()> call) { _calls.push_back({seconds, std::move(call)}); }

void DeferredCalls::Advance(double seconds) {
  std::vector<std::function<void()>> due;
  std::vector<Call> waiting;
  for (Call& call : _calls) {
    call.remaining -= seconds;
    // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16, not
    // zero.
    if (call.remaining <= 1e-9) {
      due.push_back(std::move(call.call));
    } else {
      waiting.push_back(std::move(call));
    }
  }
  // Replaced before anything runs, so a call may use After without disturbing the loop below.
  _calls = std::move(waiting);
  for (auto& call : due) {
    try {
      call();
    } catch (const std::exception& error) {
      _log.Error("a service's answer failed: {}", error.what());
    }
  }
}

}  // namespace stelvane::platform
