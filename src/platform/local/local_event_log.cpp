/*
 * Records typed events as JSON lines, holding them in memory until a dependency check has
 * finished. The first CheckDependencies schedules the start for 0.1 seconds later; the start
 * record, the held events and the callback then follow in that order. Once started, LogEvent
 * writes directly.
 */
#include "platform/local/local_event_log.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"

namespace stelvane::platform {

LocalEventLog::LocalEventLog(JsonLinesFile file, engine::WallClock& clock, engine::Log& log)
    : _file(std::move(file)), _clock(clock), _calls(log) {}

void LocalEventLog::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // _checking is never cleared, so a repeated check cannot schedule a second start record; it only
  // gets its answer.
  if (_checking || _started) {
    _calls.After(0, [done] {
      if (done) done(DependencyStatus::Available);
    });
    return;
  }
  _checking = true;
  _calls.After(0.1, [this, done] {
    _started = true;
    _file.Append({{"at", _clock.NowMilliseconds()}, {"call", "start"}});
    auto waiting = std::move(_waiting);
    _waiting.clear();
    // Write stamps the held events now, not with the time they were logged.
    for (const auto& [name, parameters] : waiting) Write(name, parameters);
    if (done) done(DependencyStatus::Available);
  });
}

void LocalEventLog::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  if (!_started) {
    _waiting.emplace_back(name, parameters);
    return;
  }
  Write(name, parameters);
}

void LocalEventLog::Write(const std::string& name, const std::vector<EventParameter>& parameters) {
  // Each value keeps its type in the record: an integer, a floating number or a text.
  nlohmann::json values = nlohmann::json::object();
  // When a name is repeated, the last value stays.
  for (const EventParameter& parameter : parameters)
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  _file.Append({{"at", _clock.NowMilliseconds()}, {"call", "event"}, {"event", name}, {"parameters", values}});
}

}  // namespace stelvane::platform
