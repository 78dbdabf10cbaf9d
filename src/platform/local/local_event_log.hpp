#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/event_log.hpp"
#include "platform/local/deferred_calls.hpp"
#include "platform/local/json_lines_file.hpp"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace stelvane::platform {

/// The typed event log, kept in its own record file. Its check always finds what it needs, a moment later.
class LocalEventLog final : public EventLog {
 public:
  LocalEventLog(JsonLinesFile file, engine::WallClock& clock, engine::Log& log);

  void Update(double seconds) { _calls.Advance(seconds); }

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  bool IsStarted() const override { return _started; }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;

 private:
  void Write(const std::string& name, const std::vector<EventParameter>& parameters);

  JsonLinesFile _file;
  engine::WallClock& _clock;
  DeferredCalls _calls;
  bool _checking = false;
  bool _started = false;
  std::vector<std::pair<std::string, std::vector<EventParameter>>> _waiting;
};

}  // namespace stelvane::platform
