/*
 * Filters a line by level, prints it to standard error and passes it to the listeners.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (level < _minimum && level != LogLevel::Error) return;
  // Disabling the log only silences the printing; listeners below still get the line.
  if (_enabled || level == LogLevel::Error) {
    // The view need not end in a null, so its length is passed.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
  }
  // A listener may add listeners; walk a copy.
  const auto listeners = _listeners;
  for (const auto& listener : listeners) listener(level, line);
}

}  // namespace engine
