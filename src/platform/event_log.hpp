#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace stelvane::platform {

/// One parameter of a logged event, with its type kept.
struct EventParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// A second analytics service, of events with typed parameters. It checks what it needs before it starts;
/// events logged before then wait for the check.
class EventLog {
 public:
  virtual ~EventLog() = default;

  /// Answered later, on the main thread; the service counts as started from then on, whatever the status.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual bool IsStarted() const = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
};

}  // namespace stelvane::platform
