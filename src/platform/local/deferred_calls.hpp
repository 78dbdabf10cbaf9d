#pragma once

#include <functional>
#include <vector>

namespace engine {
class Log;
}

namespace stelvane::platform {

/// Answers a local service gives later, as a real one would: each call waits for its moment, and calls come
/// in the order they were asked for. An exception that escapes one is logged and ends that call only.
class DeferredCalls {
 public:
  explicit DeferredCalls(engine::Log& log) : _log(log) {}

  /// Runs `call` at the first `Advance` after `seconds` have passed; 0 means the next one.
  void After(double seconds, std::function<void()> call);
  /// Moves time on and runs what is due. Calls added meanwhile wait for the next `Advance`.
  void Advance(double seconds);
  bool Empty() const { return _calls.empty(); }

 private:
  struct Call {
    double remaining;
    std::function<void()> call;
  };
  engine::Log& _log;
  std::vector<Call> _calls;
};

}  // namespace stelvane::platform
